/*
 * Builds street furniture and decorations as props that stand on the origin or, like the lifebuoy,
 * lie around it. Round parts are lathed from a profile of radius and height, listed from the
 * bottom up. Repeated parts are built once and copied along a row or ring, or mirrored by AddPair.
 * Striped makes the cone for the parasol and for other canopies, tinting copies of one white
 * panel.
 */
#include "content/decors/props/Street.h"

#include "content/decors/props/Paving.h"
#include "content/scene/Stage.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {

Prop Perch(Color floor, Color rail) {
    // The rail stays just below the view at rest, and so never covers the stage.
    constexpr float Deck = Stage::Eye.y - 2.3f;
    constexpr float Radius = 1.4f;
    Prop perch;
    perch.Detail(24).Lathe(
        {{1.2f, 0}, {0.9f, 0.5f}, {0.9f, Deck - 0.7f}, {1.55f, Deck - 0.2f}, {1.55f, Deck}, {0, Deck}},
        floor);
    // Two inlaid rings, raised by 0.01 so that they do not flicker against the deck.
    for (const float radius : {0.75f, 1.05f}) {
        perch.Add(Band({0, 0}, radius, radius + 0.14f, Shade(floor, 1.4f)), {0, Deck + 0.01f, 0});
    }
    // A closed triangular profile around the radius makes the handrail, in a shade of the floor;
    // the `rail` colour goes to the posts.
    perch.Detail(32).Lathe({{Radius - 0.07f, 0}, {Radius + 0.07f, 0}, {Radius, 0.1f}, {Radius - 0.07f, 0}},
                           Shade(floor, 0.92f), {0, Deck + 0.7f, 0});
    perch.Detail(5);
    // Twenty posts 18 degrees apart, starting at 9, so that none stands straight ahead at 0. Their
    // tops at 0.72 reach into the handrail, which starts at 0.7.
    for (const Spot& spot : Ring({0, 0}, Radius, 9, 351, 20)) {
        perch.Lathe({{0.04f, 0}, {0.07f, 0.22f}, {0.035f, 0.72f}}, rail, {spot.x, Deck, spot.z});
    }
    return perch;
}

Prop Bench(Color slats) {
    Prop bench;
    for (const float z : {-0.2f, 0.14f}) bench.Box({2.4f, 0.09f, 0.29f}, slats, {0, 0.6f, z});
    for (const float y : {0.92f, 1.22f}) bench.Box({2.4f, 0.24f, 0.08f}, slats, {0, y, 0.32f});
    Prop end;
    // The back leg runs up to 1.3 to carry the backrest, while the front one ends under the seat;
    // the crosspiece below joins them.
    end.Box({0.12f, 1.3f, 0.1f}, Iron, {0, 0.65f, 0.41f}).Box({0.12f, 0.56f, 0.1f}, Iron, {0, 0.28f, -0.25f});
    return bench.AddPair(end.Box({0.1f, 0.08f, 0.6f}, Iron, {0, 0.5f, 0.08f}), {0.95f, 0, 0});
}

Prop Lamp(Color post) {
    Prop lamp;
    lamp.Detail(6).Lathe({{0.26f, 0}, {0.2f, 0.6f}, {0.08f, 0.85f}, {0.07f, 3.45f}, {0.24f, 3.65f}}, post);
    lamp.Lathe({{0, 4.2f}, {0.46f, 4.2f}, {0.1f, 4.48f}, {0, 4.7f}}, post);
    // The glow is set last so that only the lantern shines, not the post and the cap.
    return lamp.Glow(0.8f).Lathe({{0.22f, 3.65f}, {0.34f, 4.2f}}, Rgb(0xfff0a8));
}

Prop Fence(float length, Color color) {
    Prop picket;
    picket.Detail(4).Faceted().Lathe({{0.15f, 0}, {0.15f, 0.9f}, {0, 1.1f}}, color,
                                     {Origin, {}, {1, 1, 0.4f}});
    Prop fence;
    for (const float y : {0.3f, 0.72f}) fence.Box({length, 0.11f, 0.05f}, Shade(color, 0.93f), {0, y, 0});
    // One more picket than gaps, to have one at both ends: a length of 3 gives 7 pickets, 0.5
    // apart.
    for (const Spot& spot : Row({-length / 2, 0}, {length / 2, 0}, static_cast<int>(length / 0.5f) + 1)) {
        fence.Add(picket, spot.ToPlacement());
    }
    return fence;
}

Prop LowWall(float length, Color stone) {
    constexpr float Course = 0.28f;
    Prop wall;
    wall.Box({length, 0.8f, 0.5f}, Shade(stone, 0.93f), {0, 0.4f, 0});
    // Staggered stones on both faces, so that the wall reads as built rather than cast.
    RandomSource random(static_cast<std::uint64_t>(length * 10));
    for (int course = 0; course < 3; ++course) {
        const float y = Course * (course + 0.5f);
        // Odd courses start 0.35 further in, half of the 0.7 step. Stopping 0.3 before the end
        // avoids slivers, and the last stone is cut to fit: in a wall 2 long, the first course
        // starts stones at -1, -0.3 and 0.4, the last 0.6 wide.
        for (float x = -length / 2 + (course % 2) * 0.35f; x < length / 2 - 0.3f; x += 0.7f) {
            const float width = std::min(0.62f, length / 2 - x);
            const Color shade = Shade(stone, random.Float(0.97f, 1.1f));
            // At 0.56 deep against the core's 0.5, the stones stand out 0.03 on both faces, so one
            // box serves for both.
            wall.Box({width - 0.06f, Course - 0.06f, 0.56f}, shade, {x + width / 2, y, 0});
        }
    }
    return wall.RoundedBox({length + 0.1f, 0.16f, 0.68f}, 0.06f, Shade(stone, 1.12f), {0, 0.88f, 0});
}

Prop Bollard(Color color) {
    Prop bollard;
    bollard.Detail(8).Lathe({{0.16f, 0}, {0.11f, 0.45f}, {0.18f, 0.52f}, {0.15f, 0.65f}, {0, 0.7f}}, color);
    return bollard;
}

Prop Bin(Color color) {
    Prop bin;
    bin.Detail(8).Lathe({{0.3f, 0}, {0.38f, 0.85f}}, color);
    // The lid starts slightly below the can's upper edge and is wider, so it closes over it.
    return bin.Lathe({{0.43f, 0.82f}, {0.43f, 0.93f}, {0.25f, 1.06f}, {0, 1.1f}}, Shade(color, 0.82f));
}

Prop Hydrant() {
    Prop hydrant;
    hydrant.Detail(8).Lathe({{0.25f, 0}, {0.25f, 0.08f}, {0.17f, 0.1f}, {0.17f, 0.62f}}, Cherry);
    hydrant.Dome(0.22f, Cherry, {0, 0.62f, 0}).Detail(6).Cylinder(0.05f, 0.1f, Gold, {0, 0.86f, 0});
    return hydrant.Rod({-0.28f, 0.45f, 0}, {0.28f, 0.45f, 0}, 0.08f, Gold)
        .Rod({0, 0.4f, 0}, {0, 0.4f, -0.26f}, 0.1f, Gold);
}

Prop VendingMachine(Color body) {
    constexpr std::array Drinks{Cherry, Gold, Teal, Orange, Blue, Pink};
    // Just before the body, whose front is at -0.45. The panel, the drinks and the buttons lie
    // 0.01 to 0.02 further out, so that they show in layers.
    constexpr float Front = -0.46f;
    Prop machine;
    machine.Detail(16).RoundedBox({1.2f, 2.1f, 0.9f}, 0.1f, body, {0, 1.05f, 0});
    machine.Box({1.24f, 0.32f, 0.94f}, Snow, {0, 1.86f, 0})
        .Box({0.8f, 0.26f, 0.1f}, Iron, {-0.12f, 0.34f, Front});
    machine.Glow(0.7f).Quad({0.78f, 1.28f}, Shade(Glass, 1.35f), {-0.12f, 1.07f, Front - 0.01f});
    for (int shelf = 0; shelf < 4; ++shelf) {
        for (int column = 0; column < 4; ++column) {
            // Starting two colours further on each shelf keeps equal drinks from standing above
            // each other on neighbouring shelves.
            const Color drink = Drinks[(shelf * 2 + column) % Drinks.size()];
            machine.Quad({0.12f, 0.2f}, drink, {-0.42f + 0.2f * column, 0.6f + 0.3f * shelf, Front - 0.02f});
        }
    }
    // The glow is switched off again, as it would otherwise carry over to the coin panel.
    machine.Glow(0).Quad({0.22f, 0.5f}, Shade(body, 0.75f), {0.43f, 1.2f, Front - 0.01f});
    return machine.Detail(6).Disc(0.05f, Gold, {{0.43f, 1.3f, Front - 0.02f}, {-90, 0, 0}});
}

Prop Crate(Color color) {
    Prop crate;
    crate.Box({0.92f, 0.96f, 0.92f}, Shade(color, 0.88f), {0, 0.48f, 0});
    for (const float y : {0.08f, 0.92f}) crate.Box({1, 0.16f, 1}, color, {0, y, 0});
    // A slanted plank runs right through the crate and shows on two opposite sides; the quarter
    // turn covers the other two. It stands out from the core but stays behind the frame.
    for (const float yaw : {0.0f, 90.0f})
        crate.Box({1.05f, 0.15f, 0.97f}, color, {{0, 0.5f, 0}, {0, yaw, 45}});
    return crate;
}

Prop Bird(Color feathers, Color head) {
    Prop bird;
    bird.Detail(8).Ellipsoid({0.2f, 0.13f, 0.13f}, feathers, {{0, 0.21f, 0}, {0, 0, -15}});
    bird.Sphere(0.09f, head, {-0.15f, 0.37f, 0}).Detail(4);
    // The beak points to -x, slightly down, and the tail to +x, slightly up.
    bird.Cone(0.035f, 0.11f, Orange, {{-0.27f, 0.36f, 0}, {0, 0, 95}});
    bird.Cone(0.08f, 0.24f, Shade(feathers, 0.8f), {{0.25f, 0.22f, 0}, {0, 0, -80}});
    for (const float side : {-1.0f, 1.0f}) {
        bird.Sphere(0.018f, Iron, {-0.18f, 0.39f, side * 0.075f});
        bird.Lathe({{0.015f, 0}, {0.015f, 0.12f}}, Orange, {0, 0, side * 0.05f});
    }
    return bird;
}

Prop Lifebuoy() {
    Prop buoy;
    buoy.Detail(12).Torus(0.36f, 0.12f, Cherry).Detail(8);
    for (const Spot& band : Ring({0, 0}, 0.355f, 0, 270, 4))
        buoy.Cylinder(0.135f, 0.16f, Snow, {{band.x, 0, band.z}, {0, band.yaw, 90}});
    return buoy;
}

Prop Striped(float bottomRadius, float topRadius, float height, Color even, Color odd, int gores) {
    // The panels are flat, so the radii are measured at the corners: sine gives half a panel's
    // width, cosine the distance of its middle from the axis.
    const float halfAngle = Pi / gores;
    const Vec2 bottom = bottomRadius * Vec2(std::sin(halfAngle), std::cos(halfAngle));
    const Vec2 top = topRadius * Vec2(std::sin(halfAngle), std::cos(halfAngle));
    const float inwards = bottom.y - top.y;
    // The panel's length along the slant. For the parasol, 1.7 wide and 0.75 high with 10 panels,
    // the edge lies 1.62 out, the panel is 1.78 long and it tilts inwards by 65 degrees.
    const float slope = std::hypot(inwards, height);
    std::vector<Vec2> outline{{-bottom.x, 0}, {bottom.x, 0}, {top.x, slope}};
    // With a top radius of 0 the panel is a triangle, and a fourth corner would coincide with the
    // third.
    if (topRadius > 0) outline.emplace_back(-top.x, slope);
    Prop gore;
    gore.Extrude(outline, 0, White, {{0, 0, -bottom.y}, {Degrees(std::atan2(inwards, height)), 0, 0}});
    Prop cone;
    // An even number of panels is needed for the colours to alternate all the way round.
    for (int i = 0; i < gores; ++i) cone.Add(gore, {Origin, {0, 360.0f * i / gores, 0}}, i % 2 ? odd : even);
    return cone;
}

Prop Parasol(Color even, Color odd) {
    Prop parasol;
    parasol.Detail(5).Cylinder(0.05f, 3.5f, Snow, {0, 1.75f, 0});
    return parasol.Add(Striped(1.7f, 0, 0.75f, even, odd, 10), {0, 2.65f, 0});
}

Prop Bunting(Vec3 from, Vec3 to) {
    constexpr std::array Colors{Cherry, Gold, Teal, Pink, Blue};
    const float length = Distance(from, to);
    const int count = static_cast<int>(length / 0.8f);
    // The direction is flattened first, so the pennants hang upright even if the ends differ in
    // height; the quarter turn lays their width along the line.
    const float yaw = ToEuler(LookRotation(AtHeight(to - from, 0))).y + 90;
    std::vector<Vec3> line;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / count;
        // A parabola that is 0 at both ends and deepest in the middle, at 0.07 of the length: 0.7
        // for a line of 10.
        line.push_back(Lerp(from, to, t) - Axis::Up * (length * 0.28f * t * (1 - t)));
    }
    Prop bunting;
    bunting.Detail(3).Tube(line, 0.025f, Snow).Glow(0.5f);
    // Skips both ends, where the line is tied: a line of 10 has 12 parts and 11 pennants.
    for (int i = 1; i < count; ++i) {
        bunting.Extrude({{-0.28f, 0}, {0.28f, 0}, {0, -0.62f}}, 0, Colors[i % Colors.size()],
                        {line[i], {0, yaw, 0}});
    }
    return bunting;
}

Prop Flag(float height, Color color) {
    Prop flag;
    flag.Detail(4).Cylinder(0.06f, height, Snow, {0, height / 2, 0});
    // The pennant hangs from the top of the pole, with its tip towards +x.
    return flag.Extrude({{0, 0}, {1.3f, -0.35f}, {0, -0.75f}}, 0.04f, color, {0, height, 0});
}

}  // namespace Content::Decors
