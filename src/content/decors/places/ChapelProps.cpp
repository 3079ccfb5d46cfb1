/*
 * Models a chapel with its bell tower, and a flower arch, a well and a decorated car to go with
 * it. Chapel puts together windows, rose window and tower from the helpers above it, each modelled
 * in its own space with its front to -z. Flat details are stacked in thin layers that come
 * slightly further forward each time, so that none shares a plane with the one behind. The tower's
 * measures add up from Body and Belfry, so changing either moves all that stands on top.
 */
#include "content/decors/places/ChapelProps.h"

#include "content/decors/Kit.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

constexpr Color Whitewash = Rgb(0xfffaf3);

/// Round-topped stained glass for a wall in the xy plane, standing on its origin.
Prop ChapelWindow(float width, float height) {
    Prop window;
    // The frame is 0.15 wider than the glass on each side. Frame, glass and bar are 0.1, 0.16 and
    // 0.2 deep, so each shows in front of the last.
    window.Extrude(Archway(width + 0.3f, height + 0.3f), 0.1f, Slate, {0, -0.15f, 0});
    window.Glow(0.45f).Extrude(Archway(width, height), 0.16f, Glass);
    return window.Glow(0).Box({0.07f, height - 0.1f, 0.2f}, Snow, {0, height / 2, 0});
}

Prop RoseWindow() {
    Prop rose;
    rose.Detail(20).Cylinder(1.15f, 0.14f, Slate, {Origin, {90, 0, 0}});
    rose.Glow(0.5f).Disc(0.95f, Glass, {{0, 0, -0.08f}, {-90, 0, 0}}).Glow(0.3f).Detail(10);
    // Ring lays its circle flat, so its z is used as the height to stand it up against the wall.
    // The layers come forward from -0.08 to -0.1 and -0.11.
    for (const Spot& petal : Ring({0, 0}, 0.55f, 0, 315, 8)) {
        rose.Disc(0.26f, petal.x > 0 ? Rose : Gold, {{petal.x, petal.z, -0.1f}, {-90, 0, 0}});
    }
    return rose.Disc(0.28f, Blossom, {{0, 0, -0.11f}, {-90, 0, 0}});
}

Prop BellTower() {
    constexpr float Body = 10.5f;
    constexpr float Belfry = 2.8f;
    Prop tower;
    tower.Box({3.6f, Body, 3.6f}, Whitewash, {0, Body / 2, 0})
        .Box({3.9f, 0.5f, 3.9f}, Fieldstone, {0, 0.25f, 0});
    tower.Add(ChapelWindow(0.8f, 1.9f), {0, 4.4f, -1.8f}).Add(ClockFace(), {{0, 8.4f, -1.8f}, {}, 1.05f});
    tower.Box({4, 0.35f, 4}, Slate, {0, Body, 0});
    tower.Box({3.2f, Belfry, 3.2f}, Whitewash, {0, Body + Belfry / 2, 0});
    for (const float yaw : {0.0f, 90.0f}) {
        // The dark arch is 3.3 deep in a belfry of 3.2, so its ends stand 0.05 out of opposite
        // walls and look like openings. Two turns serve all four sides.
        tower.Extrude(Archway(1.7f, 2.2f), 3.3f, Shade(Slate, 0.55f), {{0, Body + 0.2f, 0}, {0, yaw, 0}});
    }
    tower.Detail(12).Lathe({{0.62f, 0}, {0.55f, 0.12f}, {0.38f, 0.6f}, {0.3f, 1}, {0, 1.1f}}, Gold,
                           {0, Body + 0.95f, 0});
    tower.Detail(6).Sphere(0.15f, Gold, {0, Body + 0.9f, 0});
    // Detail 4 and Faceted are set here for the spire, which needs four flat sides.
    tower.Box({3.7f, 0.3f, 3.7f}, Slate, {0, Body + Belfry + 0.15f, 0}).Detail(4).Faceted();
    const float spire = Body + Belfry + 0.3f;
    // A lathe of four sides has its corners on the axes, so the turn by 45 lines them up with the
    // tower's. The first point, at radius 0, closes the underside.
    tower.Lathe({{0, 0}, {2.5f, 0}, {1.1f, 1.1f}, {0, 4.6f}}, Slate, {{0, spire, 0}, {0, 45, 0}});
    // Faceting goes off again so that the ball comes out round. The spire starts at 13.6, which
    // puts its tip at 18.2.
    tower.Faceted(false).Detail(6).Sphere(0.22f, Gold, {0, spire + 4.6f, 0});
    return tower.Box({0.14f, 1.3f, 0.14f}, Gold, {0, spire + 5.3f, 0})
        .Box({0.7f, 0.14f, 0.14f}, Gold, {0, spire + 5.5f, 0});
}

}  // namespace

Prop Chapel() {
    constexpr Vec3 Nave{9, 6.2f, 14};
    Prop chapel;
    chapel.Box(Nave, Whitewash, {0, Nave.y / 2, Nave.z / 2})
        .Box({Nave.x + 0.12f, 0.55f, Nave.z + 0.12f}, Fieldstone, {0, 0.27f, Nave.z / 2});
    chapel.Add(PitchedRoof({Nave.x, 4.4f, Nave.z}, Whitewash, Slate), {0, Nave.y, Nave.z / 2});
    chapel.Add(RoseWindow(), {0, Nave.y + 1.5f, -0.05f}).Add(Door(Rgb(0xd08a5a)), {Origin, {}, 1.45f});
    chapel.Extrude(Archway(3.1f, 4.4f), 0.2f, Slate, {0, 0, -0.02f});
    chapel.AddPair(ChapelWindow(0.9f, 2.2f), {2.9f, 2.2f, -0.02f});
    for (const float z : {3.0f, 7.0f, 11.0f}) {
        // Yaw -90 turns the front to +x, out of the right wall, and AddPair supplies the left one.
        chapel.AddPair(ChapelWindow(1, 2.6f), {{Nave.x / 2, 1.8f, z}, {0, -90, 0}});
    }
    for (const float step : {1.0f, 2.0f}) {
        // The first step is 0.18 high and 1.4 deep, the second 0.36 high and 0.7 deep. Both end
        // against the wall at z = 0, so they form a stair.
        chapel.Box({4.6f - step * 0.6f, 0.18f * step, 0.7f * (3 - step)}, Shade(Fieldstone, 1.05f),
                   {0, 0.09f * step, -0.35f * (3 - step)});
    }
    // The tower's half width is 1.8, so at -6.3 its side meets the nave's wall at -4.5. Its front
    // stands 0.2 before the nave's.
    return chapel.Add(BellTower(), {-6.3f, 0, 1.6f});
}

Prop FlowerArch() {
    constexpr float Opening = 3.4f;
    constexpr float Spring = 2.3f;
    constexpr std::array Blooms{Rose, Snow, Blossom, Cherry};
    const float radius = Opening / 2;
    Prop arch;
    arch.Detail(6).AddPair(Prop().Cylinder(0.09f, Spring, Snow, {0, Spring / 2, 0}), {radius, 0, 0});
    arch.Detail(16).Arc(radius, 0.09f, 180, Snow, {0, Spring, 0}).Detail(7);
    int bloom = 0;
    // Sets a flower with a larger ball of leaves behind and below it. The counter is shared by all
    // calls and moves on in the second line, after the leaves have used it for their shade, so
    // colours run on from arc to posts.
    const auto addBloom = [&](Vec3 at, float size) {
        arch.Sphere(size * 1.25f, Shade(Leaf, 0.9f + 0.1f * (bloom % 3)), at + Vec3(0.1f, -0.12f, 0.08f));
        arch.Sphere(size, Blooms[bloom++ % Blooms.size()], at + Vec3(0, 0, -0.08f));
    };
    for (int i = 0; i <= 10; ++i) {
        // Eleven blooms in steps of 18 degrees: the first and last sit on top of the posts, and
        // the sixth is at the crown, at 4.
        const float angle = Radians(-90.0f + 18.0f * i);
        addBloom({radius * std::sin(angle), Spring + radius * std::cos(angle), 0}, 0.2f);
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (float y = 0.35f; y < Spring; y += 0.45f) addBloom({side * radius, y, 0}, 0.17f);
    }
    arch.Add(Flowers(Rose), {-radius, 0, -0.3f}).Add(Flowers(Snow), {radius, 0, -0.3f});
    return arch.Detail(5).Add(Prop().Sphere(0.16f, Gold), {0, Spring + radius + 0.05f, -0.15f});
}

Prop Well() {
    Prop well;
    // The profile climbs the outside, goes over the rim and ends at radius 0.8. The water's disc
    // is 0.82 wide from its middle, so it reaches past that edge.
    well.Detail(12).Lathe({{0.95f, 0}, {0.95f, 0.9f}, {1.05f, 0.95f}, {1.05f, 1.05f}, {0.8f, 1.05f}},
                          Fieldstone);
    well.Disc(0.82f, Water, {0, 0.7f, 0}).Detail(5);
    well.AddPair(Prop().Cylinder(0.09f, 2.1f, Wood, {0, 1.05f, 0}), {0.85f, 0, 0});
    well.Rod({-0.9f, 1.75f, 0}, {0.9f, 1.75f, 0}, 0.06f, Bark).Box({0.3f, 0.35f, 0.3f}, Wood, {0, 1.4f, 0});
    return well.Add(PitchedRoof({2.4f, 0.8f, 1.4f}, Wood, Coral), {{0, 2.1f, 0}, {0, 90, 0}});
}

Prop WeddingCar() {
    Prop car = Car(Snow);
    car.Detail(8).Sphere(0.28f, Rose, {-1.3f, 1.5f, 0}).Sphere(0.2f, Rose, {-1.3f, 1.5f, 0.35f});
    car.Detail(3).Rod({-1.3f, 1.4f, 0}, {-2.05f, 0.85f, 0.6f}, 0.04f, Rose);
    car.Rod({-1.3f, 1.4f, 0}, {-2.05f, 0.85f, -0.6f}, 0.04f, Rose);
    // Tins sit at z = -0.5, 0 and 0.5 and their strings start at 0.4 of that, so they fan out
    // behind the car. The car heads for -x, which makes +x its back.
    for (const Spot& tin : Row({2.5f, -0.5f}, {3.1f, 0.5f}, 3)) {
        car.Detail(3).Rod({2.1f, 0.55f, tin.z * 0.4f}, {tin.x, 0.12f, tin.z}, 0.015f, Iron);
        car.Detail(8).Cylinder(0.12f, 0.26f, Shade(Stone, 1.1f), {{tin.x, 0.12f, tin.z}, {0, 0, 70}});
    }
    return car;
}

}  // namespace Content::Decors
