#include "content/decors/Kit.h"
#include "content/decors/places/Places.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

constexpr Color Turf = Rgb(0x84d86a);
constexpr Color Meadow = Rgb(0xa3e27e);
constexpr Color Cinder = Rgb(0xf28a6e);
constexpr Color Court = Rgb(0xbcb8ee);
constexpr Color Home = Rgb(0x4c7ef0);
constexpr Color Guest = Rgb(0xff6f7d);
constexpr Color Concrete = Rgb(0xdcd9f2);
constexpr Color HallWall = Rgb(0xfff0d2);
constexpr Color Board = Rgb(0x3d4a7a);

/// The pitch, with the track round it; its long axis runs along x.
constexpr Vec2 Centre{0, 20};
constexpr Rect Pitch{{-22, 6}, {22, 34}};
constexpr float Straight = 22;  ///< From the centre to where a bend begins.
constexpr float TrackInside = 22;
constexpr float Lane = 1.25f;
constexpr int Lanes = 4;
constexpr float TrackOutside = TrackInside + Lane * Lanes;

/// A flat running-track shape round the centre: straights along x that end in half circles.
MeshBuilder Stadium(float radius, Color color) {
    constexpr int Steps = 16;
    std::vector<Vec2> outline;
    for (const float side : {1.0f, -1.0f}) {
        for (int step = 0; step <= Steps; ++step) {
            const float angle = Pi * (static_cast<float>(step) / Steps - 0.5f);
            outline.emplace_back(side * (Straight + radius * std::cos(angle)),
                                 side * radius * std::sin(angle));
        }
    }
    return MeshBuilder().Extrude(outline, 0, color, {{Centre.x, 0, Centre.y}, {90, 0, 0}});
}

/// White lines along the edges of an area.
MeshBuilder Lines(Rect area, float width = 0.2f) {
    const Vec2 half{width / 2, width / 2};
    return Patch({area.min - half, {area.max.x + half.x, area.min.y + half.y}}, Snow)
        .Add(Patch({{area.min.x - half.x, area.max.y - half.y}, area.max + half}, Snow))
        .Add(Patch({{area.min.x - half.x, area.min.y + half.y}, {area.min.x + half.x, area.max.y - half.y}},
                   Snow))
        .Add(Patch({{area.max.x - half.x, area.min.y + half.y}, {area.max.x + half.x, area.max.y - half.y}},
                   Snow));
}

void Pave(DecorBuilder& decor) {
    decor.Ground(Meadow);
    decor.Paint(Stadium(TrackOutside + 0.5f, Concrete));
    for (int line = 0; line <= Lanes; ++line) {
        const float radius = TrackOutside - Lane * line;
        decor.Paint(Stadium(radius + 0.06f, Snow));
        decor.Paint(Stadium(radius - 0.06f, line < Lanes ? Cinder : Turf));
    }
    decor.Paint(Tiles(Pitch, {4, Pitch.Size().y}, Turf, Shade(Turf, 0.93f))
                    .Add(Patch({{-43, 12.5f}, {-28, 27.5f}}, Court))
                    .Add(Patch({{28, 18.6f}, {40, 21.4f}}, Cinder)));
    MeshBuilder markings = Lines(Pitch)
                               .Add(Patch({{-0.1f, Pitch.min.y}, {0.1f, Pitch.max.y}}, Snow))
                               .Add(Band(Centre, 4.8f, 5, Snow))
                               .Add(Oval(Centre, {0.3f, 0.3f}, Snow))
                               .Add(Lines({{-43, 12.5f}, {-28, 27.5f}}, 0.15f))
                               .Add(Band({-35.5f, 20}, 1.6f, 1.75f, Snow))
                               .Add(Patch({{38, 18.4f}, {42, 21.6f}}, Rgb(0xffe3a3)));
    for (const float side : {-1.0f, 1.0f}) {
        const float goal = Pitch.max.x * side;
        markings.Add(Lines({{std::min(goal, goal - 7 * side), 12}, {std::max(goal, goal - 7 * side), 28}}))
            .Add(Lines(
                {{std::min(goal, goal - 2.8f * side), 16.5f}, {std::max(goal, goal - 2.8f * side), 23.5f}}))
            .Add(Oval({goal - 5 * side, 20}, {0.25f, 0.25f}, Snow));
    }
    decor.Paint(markings);
}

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
    for (int i = 1; i < 9; ++i) {
        const float x = Width * (i / 9.0f - 0.5f);
        goal.Rod({x, Height, 0}, {x, 0, Depth}, 0.02f, Shade(Snow, 0.92f));
    }
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        const Vec3 height{0, Height * (1 - t), Depth * t};
        goal.Rod(Vec3(-Width / 2, 0, 0) + height, Vec3(Width / 2, 0, 0) + height, 0.02f, Shade(Snow, 0.92f));
    }
    return goal;
}

/// Stepped rows of seats in the team colours under a roof, rising to +z.
Prop Grandstand(float length, int tiers) {
    constexpr float Rise = 0.55f;
    constexpr float Tread = 1.1f;
    constexpr float Block = 2.4f;
    Prop stand;
    for (int tier = 0; tier < tiers; ++tier) {
        const float top = Rise * (tier + 1);
        stand.Box({length, top, Tread}, Shade(Concrete, 1 - tier * 0.03f),
                  {0, top / 2, Tread * (tier + 0.5f)});
        const int blocks = static_cast<int>(length / Block);
        for (int block = 0; block < blocks; ++block) {
            const float x = Block * (block + 0.5f) - length / 2;
            stand.RoundedBox({Block - 0.15f, 0.2f, 0.5f}, 0.06f, (block + tier) % 2 ? Gold : Home,
                             {x, top + 0.1f, Tread * tier + 0.55f});
        }
    }
    const float back = Tread * tiers;
    const float roof = Rise * tiers + 3.2f;
    stand.Box({length, Rise * tiers, 0.2f}, Shade(Concrete, 0.9f), {0, Rise * tiers / 2, back});
    stand.Detail(8);
    for (const float x : {-length / 2, 0.0f, length / 2})
        stand.Cylinder(0.18f, roof, Snow, {x, roof / 2, back});
    stand.Box({length + 0.8f, 0.3f, back + 1}, Home, {0, roof, back / 2});
    return stand.Box({length + 0.9f, 0.5f, 0.1f}, Snow, {0, roof - 0.1f, -0.55f});
}

/// A lit digit, `height` high, standing on its origin in the xy plane and facing -z.
Prop Digit(int digit, float height) {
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

Prop Scoreboard() {
    constexpr float Middle = 8.4f;
    Prop board;
    board.Detail(8).AddPair(Prop().Cylinder(0.25f, Middle, Snow, {0, Middle / 2, 0.3f}), {3.4f, 0, 0});
    board.RoundedBox({9.4f, 4.8f, 0.5f}, 0.2f, Gold, {0, Middle, 0})
        .Box({8.8f, 4.2f, 0.1f}, Board, {0, Middle, -0.25f});
    board.Glow(0.5f).Quad({3.4f, 0.8f}, Home, {-2.3f, Middle + 1.45f, -0.32f});
    board.Quad({3.4f, 0.8f}, Guest, {2.3f, Middle + 1.45f, -0.32f}).Glow(0);
    board.Add(Digit(2, 2.2f), {-2.3f, Middle - 1.6f, -0.32f})
        .Add(Digit(1, 2.2f), {2.3f, Middle - 1.6f, -0.32f});
    return board.Box({0.7f, 0.2f, 0.02f}, Gold, {0, Middle - 0.5f, -0.32f});
}

/// Long side to the field, with a rounded roof.
Prop GymHall() {
    constexpr Vec3 Size{26, 7.5f, 14};
    Prop hall;
    hall.Box(Size, HallWall, {0, Size.y / 2, Size.z / 2});
    hall.Box({Size.x + 0.1f, 0.8f, Size.z + 0.1f}, Shade(Home, 1.3f), {0, 0.4f, Size.z / 2});
    hall.Box({Size.x + 0.1f, 0.5f, Size.z + 0.1f}, Home, {0, Size.y - 0.25f, Size.z / 2});
    std::vector<Vec2> vault;
    for (int step = 0; step <= 10; ++step) {
        const float angle = Pi * step / 10;
        vault.emplace_back((Size.z / 2 + 0.4f) * std::cos(angle), 3.2f * std::sin(angle));
    }
    hall.Extrude(vault, Size.x + 0.6f, Rgb(0x86c8f0), {{0, Size.y, Size.z / 2}, {0, 90, 0}});
    const Prop window = Window({2.4f, 1.6f}, Snow);
    for (int bay = 0; bay < 8; ++bay) {
        const float x = Size.x * ((bay + 0.5f) / 8 - 0.5f);
        hall.Add(window, {x, 5.4f, 0});
        if (bay != 3 && bay != 4) hall.Add(Window({1.8f, 1.4f}, Snow), {x, 2.2f, 0});
    }
    hall.AddPair(Door(Home), {{0.95f, 0, 0}, {}, 1.2f});
    return hall.Box({5, 0.25f, 1.6f}, Gold, {0, 3.6f, -0.8f});
}

Prop Floodlight() {
    constexpr float Height = 16;
    Prop mast;
    mast.Detail(8).Lathe({{0.45f, 0}, {0.3f, 1}, {0.2f, Height}}, Snow);
    mast.RoundedBox({3.6f, 2.2f, 0.4f}, 0.1f, Iron, {0, Height + 0.6f, 0});
    mast.Glow(0.9f);
    for (const float x : {-1.2f, 0.0f, 1.2f}) {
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
    return hurdle.Box({1.2f, 0.16f, 0.05f}, Cherry, {0, 0.85f, 0})
        .Box({0.4f, 0.17f, 0.06f}, Snow, {0, 0.85f, 0});
}

/// A bench for each team in a clear shelter, open to -z.
Prop Dugout() {
    constexpr Vec3 Size{5, 2.4f, 2.4f};
    constexpr Color Pane = Shade(Glass, 1.2f);
    Prop dugout;
    dugout.Glow(0.3f).Box({Size.x, Size.y, 0.08f}, Pane, {0, Size.y / 2, Size.z / 2});
    dugout.AddPair(Prop().Box({0.08f, Size.y, Size.z}, Pane), {Size.x / 2, Size.y / 2, 0}).Glow(0);
    dugout.RoundedBox({Size.x + 0.3f, 0.2f, Size.z + 0.3f}, 0.08f, Home, {0, Size.y, 0});
    dugout.AddPair(Prop().Box({0.16f, Size.y, 0.16f}, Home), {Size.x / 2, Size.y / 2, -Size.z / 2});
    return dugout.Add(Bench(Gold), {{-1.2f, 0, 0.3f}, {}, 0.9f})
        .Add(Bench(Gold), {{1.2f, 0, 0.3f}, {}, 0.9f});
}

Prop TrainingCone() {
    Prop cone;
    cone.Detail(8).Cone(0.2f, 0.45f, Orange, {0, 0.22f, 0}).Cylinder(0.16f, 0.06f, Snow, {0, 0.26f, 0});
    return cone.Box({0.45f, 0.03f, 0.45f}, Orange, {0, 0.015f, 0});
}

/// A crate of balls on wheels.
Prop BallCart() {
    Prop cart = Crate(Home);
    cart.AddPair(Axle(0.12f, 0.9f), {0.35f, -0.06f, 0});
    for (const Spot& spot : Ring({0, 0}, 0.22f, 0, 270, 4)) cart.Add(Ball(Snow), {spot.x, 0.72f, spot.z});
    return cart.Add(Ball(Orange), {0, 0.9f, 0});
}

Prop HighJump() {
    Prop jump;
    jump.RoundedBox({4, 0.8f, 2.6f}, 0.2f, Home, {0, 0.4f, 0}).Box({4.05f, 0.1f, 2.65f}, Gold, {0, 0.6f, 0});
    jump.Detail(6).AddPair(Prop().Cylinder(0.06f, 2, Snow, {0, 1, 0}), {2.3f, 0, -1.5f});
    return jump.Detail(4).Rod({-2.3f, 1.5f, -1.5f}, {2.3f, 1.5f, -1.5f}, 0.03f, Cherry);
}

void BuildStands(DecorBuilder& decor) {
    decor.Solid(Grandstand(30, 6), {0, -TrackOutside + Centre.y - 2.5f, 180});
    decor.Solid(GymHall(), {-16.5f, 53});
    decor.Emblem("🏀", {-16.5f, 52.9f, 0, 1.6f, 4.6f});
    decor.Solid(Scoreboard(), {3.2f, 51});
    decor.Emblem("⚽", {5, 50.6f, 0, 1.4f, 11.6f});
    decor.SolidAll(Floodlight(), {{-30, -12, 145}, {30, -12, -145}, {-33, 53, 30}, {33, 53, -30}});
    decor.Solid(House({Rgb(0xffd9a8), Home, Cherry, Roof::Flat, 1, 9}), {57, 18, 90});
    decor.Solid(SchoolBus(Gold), {52, -10, 60});
    decor.Place(BikeRack(6, {Cherry, Teal, Home}), {48, 34, 100});
}

void FurnishField(DecorBuilder& decor) {
    decor.Solid(Goal(), {Pitch.max.x, Centre.y, 90});
    decor.Solid(Goal(), {Pitch.min.x, Centre.y, -90});
    decor.PlaceAll(Flag(1.6f, Gold), {{-22, 6}, {22, 6}, {-22, 34}, {22, 34}});
    decor.SolidAll(Dugout(), {{-12.5f, 37}, {12.5f, 37}});
    decor.SolidAll(BasketballHoop(Home), {{-43.5f, 20, -90}, {-27.5f, 20, 90}});
    decor.PlaceAll(Ball(Orange), {{-33, 17}, {-37.5f, 24}});
    decor.PlaceAll(Ball(Snow), {{4.5f, 36}, {-16, 30}, {16.5f, 22.5f}});
    decor.PlaceAll(TrainingCone(), Row({9, 4.2f}, {18, 4.2f}, 4));
    decor.PlaceAll(BallCart(), {{-11, 2, 30}, {11.5f, 1.5f, -20}});
    decor.PlaceAll(TrainingCone(), Row({-18, 4.2f}, {-8.5f, 4.2f}, 4));
    decor.PlaceAll(Hurdle(), Row({-14, 42.6f, 180}, {14, 42.6f, 180}, 5));
    decor.PlaceAll(Hurdle(), Row({-10, -3.3f}, {10, -3.3f}, 4));
    decor.Solid(HighJump(), {34, 31, -150});
    decor.PlaceAll(Bench(Home), {{-36, 10.5f}, {-36, 29.5f, 180}});
    decor.PlaceAll(Bin(Home), {{-27, 8}, {25, -8}});
}

void Plant(DecorBuilder& decor) {
    decor.SolidAll(Tree(), Scattered(Ring(Centre, 38, 100, 170, 6), 2));
    decor.SolidAll(Tree(), Scattered(Ring(Centre, 38, 190, 260, 6), 2));
    decor.SolidAll(Poplar(), Scattered(Row({-50, 58}, {-28, 62}, 5), 1.5f));
    decor.SolidAll(Poplar(), Scattered(Row({22, 60}, {50, 56}, 5), 1.5f));
    decor.PlaceAll(Hedge(6), Ring(Centre, 33, 40, 140, 9));
    AddWoods(decor, Shade(Leaf, 0.95f), 78);
    AddHills(decor, Rgb(0x9ad98c));
    AddClouds(decor);
}

}  // namespace

void SportsField(DecorBuilder& decor) {
    decor.weather.sky.zenith = Rgb(0x5f9cf6);
    Pave(decor);
    decor.Place(Perch(Snow, Home), {});
    BuildStands(decor);
    FurnishField(decor);
    Plant(decor);
}

}  // namespace Content::Decors
