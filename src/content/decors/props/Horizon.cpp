/*
 * Surrounds the scene with distant scenery, built as props and handed to the builder's backdrop at
 * spots on circles around the origin. Along turns a range of bearings into evenly spaced spots,
 * and the Add functions vary the shapes there with random draws. Clouds draw from the builder's
 * shared random source and so advance it; the other rows use a source of their own. The balloon is
 * only returned, for the caller to place.
 */
#include "content/decors/props/Horizon.h"

#include "content/decors/Palette.h"
#include "content/decors/props/Plants.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

/// About `spacing` apart.
Spots Along(Bearings bearings, float distance, float spacing) {
    const float span = bearings.last - bearings.first;
    // The length of the arc over the spacing, rounded down but at least one: a full circle at 150
    // with a spacing of 52 gives 942 / 52, so 18 spots.
    const int count = std::max(1, static_cast<int>(Radians(span) * distance / spacing));
    // Half a step off both ends keeps the first and last spots of a full circle from coinciding:
    // 18 spots run from 10 to 350, 20 degrees apart.
    const float halfStep = span / count / 2;
    return Ring({0, 0}, distance, bearings.first + halfStep, bearings.last - halfStep, count);
}

Prop Cloud() {
    Prop cloud;
    cloud.Glow(0.75f).Detail(16).Dome(7, White, {Origin, {}, {1, 1, 0.6f}}).Detail(12);
    cloud.Dome(5, White, {{-8, 0, 0}, {}, {1.1f, 0.85f, 0.6f}});
    return cloud.Dome(5.5f, White, {{7.5f, 0, 0}, {}, {1.2f, 0.85f, 0.6f}});
}

// The front lies at z = 0 and the box reaches 8 back, so the windows at -0.1 stand just clear of
// the wall.
Prop Tower(Vec2 size, Color color) {
    Prop tower;
    tower.Box({size.x, size.y, 8}, color, {0, size.y / 2, 4});
    tower.Box({size.x * 0.6f, 1.4f, 5}, Shade(color, 0.92f), {0, size.y + 0.7f, 4});
    for (float y = size.y - 2; y > 5; y -= 2.8f) {
        for (const float x : {-0.28f, 0.0f, 0.28f})
            tower.Quad({1.3f, 1.5f}, Shade(color, 1.55f), {x * size.x, y, -0.1f});
    }
    return tower;
}

}  // namespace

void AddClouds(DecorBuilder& decor) {
    const Prop cloud = Cloud();
    RandomSource& random = decor.random;
    // Along adds half a step of 10, so the first cloud falls between -12 and -6 and the next 20
    // further on: none hangs straight ahead at 0.
    const float first = random.Float(-22, -16);
    bool isHigh = random.Int(0, 1);
    for (Spot spot : Along({first, first + 360}, 150, 52)) {
        spot.y = isHigh ? random.Float(31, 38) : random.Float(19, 25);
        spot.scale = random.Float(0.7f, 1.05f);
        decor.Backdrop(cloud, spot);
        isHigh = !isHigh;
    }
}

void AddHills(DecorBuilder& decor, Color color, Bearings bearings) {
    RandomSource random;
    for (const float distance : {140.0f, 200.0f}) {
        // Spacing and size both grow with the distance, so a full circle has 16 hills in either
        // row, and the far ones look as large as the near ones.
        for (const Spot& spot : Along(bearings, distance, distance * 0.37f)) {
            const Vec3 size =
                distance * Vec3(random.Float(0.28f, 0.36f), random.Float(0.075f, 0.125f), 0.18f);
            const Color shade = Shade(color, random.Float(0.9f, 1.08f));
            decor.Backdrop(
                Prop().Detail(16).Lathe({{1, 0}, {0.75f, 0.45f}, {0.5f, 0.77f}, {0.25f, 0.95f}, {0, 1}},
                                        shade, {{0, -0.1f, 0}, {}, size}),
                spot);
        }
    }
}

void AddMountains(DecorBuilder& decor, Color rock, Color snow, Bearings bearings) {
    RandomSource random(7);
    for (const float distance : {170.0f, 235.0f}) {
        for (const Spot& spot : Along(bearings, distance, distance * 0.22f)) {
            // Scaled with the distance to look alike from the centre: about 38 to 64 in the near
            // row and 53 to 88 in the far one.
            const float height = random.Float(45, 75) * distance / 200;
            const float radius = height * random.Float(0.75f, 1.05f);
            const float snowLine = random.Float(0.5f, 0.62f);
            const float ridge = random.Float(0.4f, 0.5f);
            Prop peak;
            peak.Faceted().Detail(7);
            peak.Lathe(
                {{radius, -2}, {radius * 0.78f, height * 0.2f}, {radius * (1 - snowLine), height * snowLine}},
                Shade(rock, random.Float(0.92f, 1.08f)));
            // The snow starts at the very point where the rock ends, which leaves no gap between
            // them.
            peak.Lathe(
                {{radius * (1 - snowLine), height * snowLine}, {radius * 0.12f, height * 0.93f}, {0, height}},
                snow);
            peak.Lathe({{radius * 0.6f, -2}, {radius * 0.4f, height * ridge}, {0, height * (ridge + 0.06f)}},
                       Shade(rock, 0.9f), {{radius * 0.8f, 0, radius * 0.2f}, {0, 30, 0}});
            decor.Backdrop(peak, spot.Then({0, random.Float(0, 20), random.Float(0, 360)}));
        }
    }
}

void AddSkyline(DecorBuilder& decor, Color color, Bearings bearings) {
    RandomSource random;
    for (const Spot& spot : Along(bearings, 105, 10)) {
        const Vec2 size{random.Float(7, 10), random.Float(12, 24)};
        const Color shade = Shade(color, random.Float(0.9f, 1.25f));
        decor.Backdrop(Tower(size, shade), spot.Then({0, random.Float(0, 14)}));
    }
}

void AddWoods(DecorBuilder& decor, Color leaves, float distance, Bearings bearings) {
    const std::array trees{FarTree(leaves), FarTree(Shade(leaves, 1.15f)), Poplar(Shade(leaves, 0.88f))};
    RandomSource random;
    for (Spot spot : Scattered(Along(bearings, distance, 5.5f), 3)) {
        spot.scale *= 1.4f;
        decor.Backdrop(trees[random.Int(0, trees.size() - 1)], spot);
    }
}

Prop HotAirBalloon(Color even, Color odd) {
    const std::vector<Vec2> outline{{1, 3.5f},     {3.2f, 6},     {5, 8.8f}, {5.4f, 11.2f},
                                    {4.5f, 13.8f}, {2.6f, 15.4f}, {0, 16}};
    Prop balloon;
    // Two neighbouring points make one band, coloured in turn; the outline ends at radius 0, which
    // closes the top.
    for (std::size_t i = 1; i < outline.size(); ++i)
        balloon.Lathe({outline[i - 1], outline[i]}, i % 2 ? even : odd);
    balloon.Box({1.8f, 1.3f, 1.8f}, Wood, {0, 0.65f, 0}).Detail(3);
    return balloon.AddPair(Prop().Detail(3).Rod({0.8f, 1.3f, 0}, {1, 3.6f, 0}, 0.08f, Bark));
}

}  // namespace Content::Decors
