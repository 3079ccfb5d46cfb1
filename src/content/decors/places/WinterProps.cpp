/*
 * Builds the props of a snowy village out of simple shapes, some on top of shared props such as
 * Pine and Bench. Each function returns a finished prop round its own origin, and none keeps state
 * between calls. Most snow is an extra shape in the Drift colour laid over the thing beneath, so
 * its numbers depend on the size of that thing.
 */
#include "content/decors/places/WinterProps.h"

#include "content/decors/props/Buildings.h"
#include "content/decors/props/Plants.h"
#include "content/decors/props/Street.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

constexpr std::array Baubles{Cherry, Gold, Blue, Pink, Orange, Lilac};

}  // namespace

Prop SnowyPine(Color needles) {
    // The cones are placed by fixed heights, so they have to be moved if the tiers of Pine change.
    Prop pine = Pine(needles);
    pine.Detail(8)
        .Cone(0.77f, 1.05f, Drift, {0, 3.1f, 0})
        .Cone(0.6f, 0.95f, Drift, {0, 4.3f, 0})
        .Cone(0.47f, 0.95f, Drift, {0, 5.55f, 0});
    return pine;
}

Prop Snowman(Color scarf) {
    Prop snowman;
    // The balls overlap: the lowest reaches up to 1.08 and the next starts at 0.86. The lowest
    // also sinks 0.08 into the ground, so it doesn't seem to balance on a point.
    snowman.Detail(12)
        .Sphere(0.58f, Drift, {0, 0.5f, 0})
        .Sphere(0.42f, Drift, {0, 1.28f, 0})
        .Sphere(0.31f, Drift, {0, 1.9f, 0});
    snowman.Detail(6).Cone(0.07f, 0.4f, Orange, {{0, 1.88f, -0.45f}, {-90, 0, 0}});
    snowman.AddPair(Prop().Detail(5).Sphere(0.045f, Iron, {0.11f, 1.99f, -0.27f}));
    // The lower a button, the further out it sits: z goes from -0.38 at the top to -0.46 at the
    // bottom.
    for (const float y : {1.1f, 1.3f, 1.5f})
        snowman.Detail(5).Sphere(0.05f, Iron, {0, y, -0.42f + (y - 1.3f) * 0.2f});
    snowman.Detail(12)
        .Torus(0.3f, 0.08f, scarf, {0, 1.62f, 0})
        .Box({0.16f, 0.45f, 0.06f}, scarf, {0.2f, 1.4f, -0.3f});
    snowman.Cylinder(0.3f, 0.06f, Iron, {0, 2.15f, 0}).Cylinder(0.2f, 0.4f, Iron, {0, 2.35f, 0});
    // Wider than the hat by 0.005, just enough for the band to show.
    snowman.Cylinder(0.205f, 0.08f, scarf, {0, 2.22f, 0});
    return snowman.Detail(4).AddPair(
        Prop().Detail(4).Rod({0.38f, 1.35f, 0}, {0.95f, 1.75f, 0}, 0.035f, Bark));
}

/// A pine dressed for the holidays: the landmark behind the far stage.
Prop FestiveTree() {
    Prop tree;
    tree.Add(Pine(Shade(Needles, 1.05f)), {Origin, {}, 3});
    tree.Glow(0.5f).Detail(8);
    // The seed is fixed, so the baubles keep their places from build to build. Adding or
    // reordering draws moves them.
    RandomSource random(3);
    for (int i = 0; i < 26; ++i) {
        const float height = random.Float(3.5f, 16);
        // Follows the taper of the tree: 5.4 out at a height of 3.5, but 0.9 at 16.
        const float radius = (18.5f - height) * 0.36f;
        const Spot bauble = Around(random.Float(-80, 80), radius);
        // The negated absolute value keeps the baubles on the -z side, where they are seen.
        tree.Sphere(0.38f, Baubles[i % Baubles.size()], {bauble.x, height, -std::abs(bauble.z)});
    }
    std::vector<Vec2> star;
    // Ten points 36 degrees apart, far and near in turn, make five tips. The first, at angle 0,
    // points straight up.
    for (int i = 0; i < 10; ++i) {
        const float angle = Pi * i / 5;
        const float reach = i % 2 ? 0.55f : 1.3f;
        star.emplace_back(reach * std::sin(angle), reach * std::cos(angle));
    }
    tree.Glow(0.9f).Extrude(star, 0.3f, Gold, {0, 19, 0});
    tree.Glow(0);
    for (const Spot& gift : Ring({0, 0}, 3.2f, -60, 60, 4)) {
        // The yaw picks the colour: 20 gives 80 / 40 = 2, which is Blue. It must not fall below
        // -60, as the cast is to an unsigned type.
        tree.RoundedBox({1.1f, 0.9f, 1.1f}, 0.06f,
                        Baubles[static_cast<std::size_t>(gift.yaw + 60) / 40 % Baubles.size()],
                        {{gift.x, 0.45f, -std::abs(gift.z)}, {0, gift.yaw, 0}});
    }
    return tree;
}

/// With its seat to -z, for skaters lacing up.
Prop SkatersBench() {
    Prop bench = Bench(Cherry);
    bench.Detail(6);
    for (const float x : {-0.6f, 0.5f}) {
        bench.Box({0.16f, 0.12f, 0.34f}, Snow, {x, 0.69f, -0.05f})
            .Box({0.04f, 0.03f, 0.38f}, Iron, {x, 0.64f, -0.05f});
    }
    return bench.Box({2.3f, 0.06f, 0.3f}, Drift, {0, 0.68f, 0.14f});
}

Prop Sled(Color paint) {
    Prop sled;
    sled.Box({0.6f, 0.1f, 1.4f}, paint, {0, 0.35f, 0});
    sled.AddPair(Prop().Detail(5).Tube(
        {{0.3f, 0.3f, 0.7f}, {0.3f, 0.05f, 0.5f}, {0.3f, 0.05f, -0.7f}, {0.3f, 0.25f, -0.9f}}, 0.035f, Iron));
    // The parcel rests on the deck, whose top is at 0.4. Its ribbon is 0.02 larger, so it shows on
    // all four sides.
    return sled.Box({0.5f, 0.4f, 0.4f}, Gold, {0, 0.6f, 0.2f})
        .Box({0.52f, 0.06f, 0.42f}, Cherry, {0, 0.6f, 0.2f});
}

Prop Skis(Color paint) {
    Prop skis;
    // The middle is at 0.9 but half the length is 0.95, so the tails end below the ground.
    skis.AddPair(Prop().Box({0.12f, 1.9f, 0.04f}, paint, {{0.12f, 0.9f, 0}, {-6, 0, 4}}));
    return skis.AddPair(Prop().Detail(4).Rod({0.4f, 0, 0.1f}, {0.5f, 1.3f, 0.2f}, 0.025f, Iron));
}

Prop Woodpile() {
    Prop pile;
    pile.Detail(7);
    for (int row = 0; row < 3; ++row) {
        // Rows of four, three and two. Each starts half a log further in, so its logs lie in the
        // hollows of the row below.
        for (int i = 0; i < 4 - row; ++i) {
            pile.Cylinder(0.2f, 1.6f, i % 2 ? Bark : Timber,
                          {{(i - 1.5f + row * 0.5f) * 0.4f, 0.2f + row * 0.34f, 0}, {90, 0, 0}});
        }
    }
    return pile.Box({1.7f, 0.12f, 1.7f}, Drift, {0, 1.05f, 0});
}

/// A hut that sells hot drinks, with its counter to -z.
Prop DrinksHut() {
    Prop hut;
    hut.Box({3.2f, 2.6f, 2.6f}, Timber, {0, 1.3f, 1.3f}).Box({3.4f, 0.16f, 0.5f}, Drift, {0, 1.15f, -0.1f});
    hut.Glow(0.4f).Quad({2.4f, 1}, Rgb(0xffe6a3), {0, 1.8f, -0.01f}).Glow(0);
    hut.Add(PitchedRoof({3.2f, 1.4f, 2.6f}, Timber, Drift), {0, 2.6f, 1.3f});
    return hut.Add(Awning(3.4f, Cherry), {0, 2.5f, 0});
}

/// Its mouth to -z.
Prop HockeyGoal() {
    Prop goal;
    goal.Detail(6);
    for (const float x : {-0.9f, 0.9f}) {
        goal.Rod({x, 0, 0}, {x, 1.2f, 0}, 0.05f, Cherry).Rod({x, 0, 0}, {x * 0.8f, 0, 0.9f}, 0.04f, Cherry);
        goal.Rod({x, 1.2f, 0}, {x * 0.8f, 0, 0.9f}, 0.03f, Snow);
    }
    goal.Rod({-0.9f, 1.2f, 0}, {0.9f, 1.2f, 0}, 0.05f, Cherry);
    // The net is a solid wedge: the quarter turn makes the triangle's 0.9 its depth and the 1.5
    // its width, within the posts.
    goal.Extrude({{0, 0}, {0.9f, 0}, {0, 1.2f}}, 1.5f, Shade(Drift, 0.97f),
                 {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}});
    return goal;
}

}  // namespace Content::Decors
