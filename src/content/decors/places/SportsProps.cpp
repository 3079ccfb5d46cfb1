/*
 * Assembles the equipment and buildings of a sports ground as props from simple solids. The
 * functions work in local coordinates, mostly with the front towards -z, and return the finished
 * prop for the caller to place. Detail and Glow stay in force on a prop until set again, so the
 * order of the chained calls decides which parts they affect. Digit serves Scoreboard alone; the
 * others do not call each other.
 */
#include "content/decors/places/SportsProps.h"

#include "content/decors/Kit.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

constexpr Color Guest = Rgb(0xff6f7d);
constexpr Color HallWall = Rgb(0xfff0d2);
constexpr Color Board = Rgb(0x3d4a7a);

/// A lit digit, `height` high, standing on its origin in the xy plane and facing -z.
Prop Digit(int digit, float height) {
    // Bit i of an entry lights bar i below, so the two tables must keep the same order. The at()
    // call throws for a digit outside 0 to 9.
    constexpr std::array<int, 10> Segments{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const float width = height * 0.55f;
    const float thick = height * 0.13f;
    const std::array<std::pair<Vec2, Vec2>, 7> bars{{
        {{0, height}, {width, thick}},
        {{width / 2, height * 0.75f}, {thick, height / 2}},
        {{width / 2, height * 0.25f}, {thick, height / 2}},
        {{0, 0}, {width, thick}},
        {{-width / 2, height * 0.25f}, {thick, height / 2}},
        {{-width / 2, height * 0.75f}, {thick, height / 2}},
        {{0, height / 2}, {width, thick}},
    }};
    Prop lit;
    lit.Glow(0.9f);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (Segments.at(digit) & (1 << i))
            lit.Quad(bars[i].second, Gold, {bars[i].first.x, bars[i].first.y, 0});
    }
    return lit;
}

}  // namespace

Prop Goal() {
    constexpr float Width = 7.2f;
    constexpr float Height = 2.4f;
    constexpr float Depth = 1.8f;
    Prop goal;
    goal.Detail(8);
    for (const float x : {-Width / 2, Width / 2}) {
        goal.Rod({x, 0, 0}, {x, Height, 0}, 0.1f, Snow);
        goal.Detail(4).Rod({x, Height, 0}, {x, 0, Depth}, 0.04f, Snow).Detail(8);
    }
    goal.Rod({-Width / 2, Height, 0}, {Width / 2, Height, 0}, 0.1f, Snow).Detail(3);
    // Strands 1 to 8 split the width into nine parts of 0.8, from x -2.8 to 2.8. Numbers 0 and 9
    // are left out, as the thicker stays already run there.
    for (int i = 1; i < 9; ++i) {
        const float x = Width * (i / 9.0f - 0.5f);
        goal.Rod({x, Height, 0}, {x, 0, Depth}, 0.02f, Shade(Snow, 0.92f));
    }
    // Steps down the slope of the net: 0.25 gives y 1.8 and z 0.45, which is on the line from the
    // crossbar to the ground at z 1.8.
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        const Vec3 height{0, Height * (1 - t), Depth * t};
        goal.Rod(Vec3(-Width / 2, 0, 0) + height, Vec3(Width / 2, 0, 0) + height, 0.02f, Shade(Snow, 0.92f));
    }
    return goal;
}

Prop Grandstand(float length, int tiers) {
    constexpr float Rise = 0.55f;
    constexpr float Tread = 1.1f;
    constexpr float Block = 2.4f;
    Prop stand;
    for (int tier = 0; tier < tiers; ++tier) {
        const float top = Rise * (tier + 1);
        stand.Box({length, top, Tread}, Shade(Concrete, 1 - tier * 0.03f),
                  {0, top / 2, Tread * (tier + 0.5f)});
        // Whole blocks only: a length of 30 gives 12, filled from the -x end, and the remaining
        // 1.2 stays bare. The parity of block plus tier makes a chequered pattern.
        const int blocks = static_cast<int>(length / Block);
        for (int block = 0; block < blocks; ++block) {
            const float x = Block * (block + 0.5f) - length / 2;
            stand.RoundedBox({Block - 0.15f, 0.2f, 0.5f}, 0.06f, (block + tier) % 2 ? Gold : HomeTeam,
                             {x, top + 0.1f, Tread * tier + 0.55f});
        }
    }
    const float back = Tread * tiers;
    const float roof = Rise * tiers + 3.2f;
    stand.Box({length, Rise * tiers, 0.2f}, Shade(Concrete, 0.9f), {0, Rise * tiers / 2, back});
    stand.Detail(8);
    // The roof is carried at the back alone, so no post stands in front of the seats.
    for (const float x : {-length / 2, 0.0f, length / 2})
        stand.Cylinder(0.18f, roof, Snow, {x, roof / 2, back});
    stand.Box({length + 0.8f, 0.3f, back + 1}, HomeTeam, {0, roof, back / 2});
    return stand.Box({length + 0.9f, 0.5f, 0.1f}, Snow, {0, roof - 0.1f, -0.55f});
}

Prop Scoreboard() {
    constexpr float Middle = 8.4f;
    Prop board;
    board.Detail(8).AddPair(Prop().Cylinder(0.25f, Middle, Snow, {0, Middle / 2, 0.3f}), {3.4f, 0, 0});
    board.RoundedBox({9.4f, 4.8f, 0.5f}, 0.2f, Gold, {0, Middle, 0})
        .Box({8.8f, 4.2f, 0.1f}, Board, {0, Middle, -0.25f});
    // Layers step towards the viewer: the dark panel's face is at z -0.3 and the lit parts lie at
    // -0.32, or they would be hidden or flicker.
    board.Glow(0.5f).Quad({3.4f, 0.8f}, HomeTeam, {-2.3f, Middle + 1.45f, -0.32f});
    board.Quad({3.4f, 0.8f}, Guest, {2.3f, Middle + 1.45f, -0.32f}).Glow(0);
    board.Add(Digit(2, 2.2f), {-2.3f, Middle - 1.6f, -0.32f})
        .Add(Digit(1, 2.2f), {2.3f, Middle - 1.6f, -0.32f});
    return board.Box({0.7f, 0.2f, 0.02f}, Gold, {0, Middle - 0.5f, -0.32f});
}

Prop GymHall() {
    constexpr Vec3 Size{26, 7.5f, 14};
    Prop hall;
    hall.Box(Size, HallWall, {0, Size.y / 2, Size.z / 2});
    hall.Box({Size.x + 0.1f, 0.8f, Size.z + 0.1f}, Shade(HomeTeam, 1.3f), {0, 0.4f, Size.z / 2});
    hall.Box({Size.x + 0.1f, 0.5f, Size.z + 0.1f}, HomeTeam, {0, Size.y - 0.25f, Size.z / 2});
    std::vector<Vec2> vault;
    // Eleven points of a half ellipse, 7.4 by 3.2, which overhangs the long walls by 0.4; the turn
    // by 90 runs the vault along x.
    for (int step = 0; step <= 10; ++step) {
        const float angle = Pi * step / 10;
        vault.emplace_back((Size.z / 2 + 0.4f) * std::cos(angle), 3.2f * std::sin(angle));
    }
    hall.Extrude(vault, Size.x + 0.6f, Rgb(0x86c8f0), {{0, Size.y, Size.z / 2}, {0, 90, 0}});
    const Prop window = Window({2.4f, 1.6f}, Snow);
    for (int bay = 0; bay < 8; ++bay) {
        const float x = Size.x * ((bay + 0.5f) / 8 - 0.5f);
        hall.Add(window, {x, 5.4f, 0});
        // Bays 3 and 4, at x -1.625 and 1.625, give up their lower windows to the doors.
        if (bay != 3 && bay != 4) hall.Add(Window({1.8f, 1.4f}, Snow), {x, 2.2f, 0});
    }
    hall.AddPair(Door(HomeTeam), {{0.95f, 0, 0}, {}, 1.2f});
    return hall.Box({5, 0.25f, 1.6f}, Gold, {0, 3.6f, -0.8f});
}

Prop Floodlight() {
    constexpr float Height = 16;
    Prop mast;
    mast.Detail(8).Lathe({{0.45f, 0}, {0.3f, 1}, {0.2f, Height}}, Snow);
    mast.RoundedBox({3.6f, 2.2f, 0.4f}, 0.1f, Iron, {0, Height + 0.6f, 0});
    mast.Glow(0.9f);
    for (const float x : {-1.2f, 0.0f, 1.2f}) {
        // The lamps lie 0.01 in front of the panel's face at z -0.2.
        for (const float y : {0.1f, 1.1f})
            mast.Disc(0.42f, Rgb(0xfff6c8), {{x, Height + y, -0.21f}, {-90, 0, 0}});
    }
    return mast;
}

Prop Hurdle() {
    Prop hurdle;
    hurdle.Detail(5);
    for (const float x : {-0.55f, 0.55f}) {
        hurdle.Rod({x, 0, 0}, {x, 0.9f, 0}, 0.035f, Snow).Rod({x, 0, -0.35f}, {x, 0, 0.2f}, 0.04f, Snow);
    }
    // The white stripe is 0.01 larger than the bar in height and thickness, so it shows on both
    // faces.
    return hurdle.Box({1.2f, 0.16f, 0.05f}, Cherry, {0, 0.85f, 0})
        .Box({0.4f, 0.17f, 0.06f}, Snow, {0, 0.85f, 0});
}

Prop Dugout() {
    constexpr Vec3 Size{5, 2.4f, 2.4f};
    constexpr Color Pane = Shade(Glass, 1.2f);
    Prop dugout;
    // Unlike in GymHall, the origin is the middle of the floor: the back pane is at z 1.2 and the
    // open front at -1.2. The glow is ended before the roof is added.
    dugout.Glow(0.3f).Box({Size.x, Size.y, 0.08f}, Pane, {0, Size.y / 2, Size.z / 2});
    dugout.AddPair(Prop().Box({0.08f, Size.y, Size.z}, Pane), {Size.x / 2, Size.y / 2, 0}).Glow(0);
    dugout.RoundedBox({Size.x + 0.3f, 0.2f, Size.z + 0.3f}, 0.08f, HomeTeam, {0, Size.y, 0});
    dugout.AddPair(Prop().Box({0.16f, Size.y, 0.16f}, HomeTeam), {Size.x / 2, Size.y / 2, -Size.z / 2});
    return dugout.Add(Bench(Gold), {{-1.2f, 0, 0.3f}, {}, 0.9f})
        .Add(Bench(Gold), {{1.2f, 0, 0.3f}, {}, 0.9f});
}

Prop TrainingCone() {
    Prop cone;
    cone.Detail(8).Cone(0.2f, 0.45f, Orange, {0, 0.22f, 0}).Cylinder(0.16f, 0.06f, Snow, {0, 0.26f, 0});
    return cone.Box({0.45f, 0.03f, 0.45f}, Orange, {0, 0.015f, 0});
}

Prop BallCart() {
    Prop cart = Crate(HomeTeam);
    cart.AddPair(Axle(0.12f, 0.9f), {0.35f, -0.06f, 0});
    // Four balls 90 degrees apart form a base, and the fifth rests higher in their middle.
    for (const Spot& spot : Ring({0, 0}, 0.22f, 0, 270, 4)) cart.Add(Ball(Snow), {spot.x, 0.72f, spot.z});
    return cart.Add(Ball(Orange), {0, 0.9f, 0});
}

Prop HighJump() {
    Prop jump;
    jump.RoundedBox({4, 0.8f, 2.6f}, 0.2f, HomeTeam, {0, 0.4f, 0})
        .Box({4.05f, 0.1f, 2.65f}, Gold, {0, 0.6f, 0});
    jump.Detail(6).AddPair(Prop().Cylinder(0.06f, 2, Snow, {0, 1, 0}), {2.3f, 0, -1.5f});
    // The bar repeats the uprights' x and z, 0.2 in front of the mat, whose edge is at z -1.3.
    return jump.Detail(4).Rod({-2.3f, 1.5f, -1.5f}, {2.3f, 1.5f, -1.5f}, 0.03f, Cherry);
}

}  // namespace Content::Decors
