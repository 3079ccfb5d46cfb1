/*
 * Builds playground pieces: two chalk drawings as flat meshes for the ground, and the rest as
 * standing props. Symmetrical pieces model one side and let AddPair mirror it to -x. Measures that
 * several parts depend on, such as the deck, rim and hub heights, are named constants, so that the
 * parts move together. BikeRack places copies of Bicycle and relies on its size and on its length
 * running along x.
 */
#include "content/decors/props/Playground.h"

#include "content/decors/props/Buildings.h"
#include "content/decors/props/Paving.h"

namespace Content::Decors {

MeshBuilder Hopscotch() {
    constexpr std::array Chalks{Pink, Gold, Mint, Snow, Coral};
    // One step is 0.62 and a square 0.56, which leaves 0.06 between rows. The colours start over
    // after five, so the last two squares repeat the first two.
    const Spots squares{{0, 0},     {0, 0.62f},      {-0.31f, 1.24f}, {0.31f, 1.24f},
                        {0, 1.86f}, {-0.31f, 2.48f}, {0.31f, 2.48f}};
    MeshBuilder game;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        game.Plane({0.56f, 0.56f}, Shade(Chalks[i % Chalks.size()], 1.2f), squares[i].ToPlacement());
    }
    return game.Detail(12).Disc(0.33f, Shade(Gold, 1.2f), {0, 0, 3.15f});
}

MeshBuilder ChalkSun() {
    constexpr Color Chalk = Shade(Gold, 1.3f);
    // Ten rays 36 degrees apart, hence the end at 324 rather than 360. They reach from 0.29 to
    // 0.47 and so stay clear of the disc.
    return Repeated(Patch({{-0.025f, -0.09f}, {0.025f, 0.09f}}, Chalk), Ring({0, 0}, 0.38f, 0, 324, 10))
        .Disc(0.22f, Chalk);
}

Prop Swing() {
    Prop side;
    // Only the +x side: two legs that lean together to the crossbar, and one rope to the seat.
    side.Detail(5)
        .Rod({1.6f, 0, -1}, {1.4f, 3.2f, 0}, 0.09f, Cherry)
        .Rod({1.6f, 0, 1}, {1.4f, 3.2f, 0}, 0.09f, Cherry);
    side.Detail(3).Rod({0.45f, 0.8f, 0}, {0.45f, 3.2f, 0}, 0.03f, Snow);
    Prop swing;
    swing.Detail(5).Rod({-1.6f, 3.2f, 0}, {1.6f, 3.2f, 0}, 0.1f, Gold);
    return swing.Box({1.1f, 0.1f, 0.4f}, Blue, {0, 0.8f, 0}).AddPair(side);
}

Prop ClimbingFrame(Color bars, Color deck) {
    constexpr float Half = 1.3f;
    constexpr float Deck = 2;
    Prop frame;
    frame.Detail(6);
    for (const float x : {-Half, Half}) {
        for (const float z : {-Half, Half}) frame.Rod({x, 0, z}, {x, Deck + 1.1f, z}, 0.09f, bars);
        // These rails and the one at +z guard the deck; the -z side has only rungs below it,
        // leaving the way in open.
        frame.Rod({x, Deck + 0.7f, -Half}, {x, Deck + 0.7f, Half}, 0.05f, bars);
        for (const float y : {0.7f, 1.4f}) frame.Rod({x, y, -Half}, {x, y, Half}, 0.05f, Shade(bars, 1.3f));
    }
    for (const float y : {0.45f, 0.95f, 1.45f}) frame.Rod({-Half, y, -Half}, {Half, y, -Half}, 0.05f, Snow);
    frame.Rod({-Half, Deck + 0.7f, Half}, {Half, Deck + 0.7f, Half}, 0.05f, bars);
    frame.Box({2 * Half + 0.2f, 0.16f, 2 * Half + 0.2f}, deck, {0, Deck, 0});
    // The roof is placed by its front wall and is 2.9 deep, so starting at -1.45 centres it over
    // the posts.
    frame.Add(PitchedRoof({2 * Half + 0.3f, 1, 2 * Half + 0.3f}, deck, Cherry),
              {0, Deck + 1.1f, -Half - 0.15f});

    // The chute and its two rims, seen side on.
    const std::vector<Vec2> chute{{-Half, Deck + 0.08f}, {-Half, Deck - 0.08f}, {-3.5f, 0.2f},
                                  {-3.9f, 0.2f},         {-3.9f, 0.34f},        {-3.5f, 0.36f}};
    frame.Extrude(chute, 0.8f, Gold);
    std::vector<Vec2> rim = chute;
    // The rims keep the chute's outline, 0.2 higher, and so follow any change to its slope.
    for (Vec2& corner : rim) corner.y += 0.2f;
    return frame.Extrude(rim, 0.08f, Shade(Gold, 0.9f), {0, 0, -0.42f})
        .Extrude(rim, 0.08f, Shade(Gold, 0.9f), {0, 0, 0.42f});
}

Prop BasketballHoop(Color post) {
    constexpr float Rim = 3;
    Prop hoop;
    hoop.Detail(8).Cylinder(0.11f, Rim + 0.6f, post, {0, (Rim + 0.6f) / 2, 0.9f});
    hoop.Box({0.6f, 0.12f, 0.6f}, Shade(post, 0.8f), {0, 0.06f, 0.9f});
    hoop.Box({0.12f, 0.12f, 0.9f}, post, {0, Rim + 0.3f, 0.45f});
    hoop.RoundedBox({1.8f, 1.1f, 0.1f}, 0.04f, Snow, {0, Rim + 0.45f, 0});
    // The board's front is at -0.05, so the markings at -0.06 lie just before it. The uprights
    // below span 3.025 to 3.525, the outer edges of these two bars.
    for (const float y : {Rim + 0.05f, Rim + 0.5f}) hoop.Quad({0.6f, 0.05f}, Cherry, {0, y, -0.06f});
    hoop.AddPair(Prop().Quad({0.05f, 0.5f}, Cherry), {0.28f, Rim + 0.275f, -0.06f});
    hoop.Detail(12).Torus(0.24f, 0.025f, Orange, {0, Rim, -0.3f});
    return hoop.Glow(0.3f).Lathe({{0.15f, Rim - 0.45f}, {0.23f, Rim}}, Snow, {0, 0, -0.3f});
}

Prop Ball(Color leather) {
    constexpr float Radius = 0.22f;
    Prop ball;
    ball.Detail(10).Sphere(Radius, leather, {0, Radius, 0});
    return ball.Torus(Radius, 0.012f, Shade(leather, 0.7f), {{0, Radius, 0}, {90, 0, 30}});
}

Prop Bicycle(Color frame) {
    constexpr float Hub = 0.36f;
    const Vec3 back{0.5f, Hub, 0};
    const Vec3 front{-0.5f, Hub, 0};
    const Vec3 pedals{0.02f, 0.34f, 0};
    const Vec3 seat{0.22f, 0.88f, 0};
    const Vec3 head{-0.33f, 0.88f, 0};
    Prop bicycle;
    bicycle.Detail(7);
    // A torus lies flat, so the wheels are turned upright.
    for (const Vec3 wheel : {back, front}) bicycle.Torus(0.33f, 0.055f, Iron, {wheel, {90, 0, 0}});
    bicycle.Detail(4)
        .Rod(back, seat, 0.05f, frame)
        .Rod(seat, pedals, 0.06f, frame)
        .Rod(pedals, back, 0.05f, frame)
        .Rod(seat, head, 0.06f, frame)
        .Rod(head, pedals, 0.06f, frame)
        .Rod(head, front, 0.045f, Snow);
    bicycle.Rod({-0.38f, 1.05f, -0.25f}, {-0.38f, 1.05f, 0.25f}, 0.03f, Iron)
        .Rod(head, {-0.38f, 1.05f, 0}, 0.03f, Snow);
    return bicycle.Box({0.26f, 0.07f, 0.12f}, Iron, seat + Vec3(0, 0.06f, 0));
}

Prop BikeRack(float length, const std::vector<Color>& bicycles) {
    constexpr float Spacing = 0.9f;
    const int count = std::max(1, static_cast<int>(length / Spacing));
    Prop rack;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the origin: a length of 3 gives three hoops, at -0.9, 0 and 0.9.
        const float x = (i - (count - 1) / 2.0f) * Spacing;
        rack.Detail(5)
            .Rod({x, 0, -0.4f}, {x, 0.5f, -0.4f}, 0.04f, Iron)
            .Rod({x, 0, 0.4f}, {x, 0.5f, 0.4f}, 0.04f, Iron);
        rack.Detail(8).Arc(0.4f, 0.04f, 180, Iron, {{x, 0.5f, 0}, {0, 90, 0}});
        // Every third hoop stays empty. The colour follows the hoop and not the bicycle: with two
        // colours, hoops 0, 1, 3 and 4 get colours 0, 1, 1 and 0. The list needs at least one
        // colour.
        if (i % 3 != 2) rack.Add(Bicycle(bicycles[i % bicycles.size()]), {{x + 0.22f, 0, 0}, {0, 90, 0}});
    }
    return rack;
}

}  // namespace Content::Decors
