/*
 * Lays out a funfair around a player at the origin, who looks towards +z at a big wheel. Small
 * builders return props or ground meshes, the Add functions place a whole attraction, and the
 * scene function calls them with their spots. Whatever turns is handed over through Separate,
 * which gives back a scene object for the effects to move; the still parts of the same ride are
 * placed on their own. The ground is painted first, in layers from the bottom up.
 */
#include "content/decors/Kit.h"
#include "content/decors/towns/Towns.h"
#include "content/effects/Flourishes.h"

namespace Content::Decors {
namespace {

constexpr Color Sawdust = Rgb(0xffe7b8);
constexpr Color Ringside = Rgb(0xd5c0fa);
constexpr Color Violet = Rgb(0x9a6cf0);
constexpr std::array Brights{Cherry, Gold, Teal, Pink, Blue, Orange};

// The origin is the point it hangs from, so the tub lies below it, down to -2.3, and the gondola
// can be put straight on a pivot of the wheel.
Prop Gondola(Color color) {
    Prop gondola;
    gondola.Detail(7).Lathe({{0, -2.3f}, {0.8f, -2.2f}, {1.1f, -1.3f}, {0, -1.35f}}, color);
    gondola.Cone(1.15f, 0.65f, color, {0, -0.25f, 0});
    return gondola.Detail(3).Lathe({{0.1f, -1.4f}, {0.1f, -0.5f}}, Snow);
}

// The legs take the whole spot, but the wheel takes only its x and z, so pass a spot without yaw,
// scale or height to keep the two together.
void AddBigWheel(DecorBuilder& decor, const Spot& spot) {
    constexpr float Radius = 9;
    // The lowest seat is at 12.2 - 9 = 3.2 and its tub ends 2.3 below that, at 0.9, which clears
    // the base of 0.6.
    constexpr float HubHeight = 12.2f;
    constexpr float SecondsPerTurn = 60;
    // Stopping at 330 gives 12 seats 30 degrees apart; a ring that ran to 360 would put the last
    // on the first.
    const Spots seats = Ring({0, 0}, Radius, 0, 330, 12);

    Prop legs;
    legs.AddPair(Prop().Detail(6).Rod({5, 0, 0.8f}, {0, HubHeight, 0.8f}, 0.4f, Violet));
    decor.Solid(legs.Box({13, 0.6f, 4}, Violet, {0, 0.3f, 0}), spot);

    // Built lying down, to spin about its own y axis, and then stood up.
    Prop wheel;
    wheel.Glow(0.5f).Detail(24);
    for (const auto& [radius, color] : {std::pair{Radius, Pink}, std::pair{Radius * 0.6f, Gold}}) {
        // The last point repeats the first, which closes the triangular section of the rim.
        wheel.Lathe({{radius + 0.25f, 0}, {radius, 0.3f}, {radius - 0.25f, 0}, {radius + 0.25f, 0}}, color);
    }
    for (const Spot& seat : seats) wheel.Detail(4).Rod(Origin, {seat.x, 0, seat.z}, 0.13f, Snow);
    wheel.Detail(12).Cylinder(1.3f, 1, Cherry).Cylinder(0.7f, 1.2f, Gold);
    SceneObject& turning = decor.Separate("BigWheel", wheel, {{spot.x, HubHeight, spot.z}, {-90, 0, 0}});
    Fx::Spin(turning, SecondsPerTurn);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // Once the wheel stands, its y axis points to -z, so 1.3 hangs the seats in front of the
        // wheel while the legs stand 0.8 behind it.
        SceneObject& pivot = Fx::AddUpright(turning.AddChild("Seat", {seats[i].x, 1.3f, seats[i].z}));
        // With its local pose kept, the empty placement means exactly at the pivot. Twelve seats
        // share six colours, so seats i and i + 6, opposite each other, match.
        decor.Separate("Gondola", Gondola(Brights[i % Brights.size()]), {})
            .SetParent(&pivot, Keep::LocalPose);
    }
}

Prop Tent(Color color) {
    constexpr int Gores = 14;
    Prop tent = Striped(4, 3.8f, 3.4f, color, Snow, Gores);
    tent.Add(Striped(4.3f, 4.3f, 0.45f, Gold, Gold, Gores), {0, 3, 0});
    // The roof swaps the two colours of the wall, and every layer has the same number of gores, so
    // the seams line up. Each height is the sum of those below: 3 + 0.45 = 3.45, then 3.45 + 1.6 =
    // 5.05.
    tent.Add(Striped(4.3f, 1.6f, 1.6f, Snow, color, Gores), {0, 3.45f, 0})
        .Add(Striped(1.6f, 0, 1.9f, Snow, color, Gores), {0, 5.05f, 0});
    tent.Extrude({{-1, 0}, {1, 0}, {0.35f, 1.6f}, {0, 2.9f}, {-0.35f, 1.6f}}, 0.4f, Iron, {0, 0, -3.8f});
    return tent.Add(Flag(1.4f, Gold), {0, 6.8f, 0});
}

void AddCarousel(DecorBuilder& decor, const Spot& spot) {
    Prop roof;
    roof.Detail(14).Cylinder(3.6f, 0.4f, Violet, {0, 0.2f, 0}).Cylinder(0.7f, 3.8f, Gold, {0, 2.3f, 0});
    roof.Add(Striped(3.8f, 3.8f, 0.6f, Gold, Snow, 14), {0, 3.9f, 0})
        .Add(Striped(4, 0, 2, Pink, Snow, 14), {0, 4.45f, 0});
    decor.Solid(roof.Add(Flag(1.2f, Teal), {0, 6.3f, 0}), spot);

    Prop horse;
    // The pole spans 0.4 to 4.6, from the top of the floor into the roof band, so the horses look
    // fixed to a carousel that itself stays still.
    horse.Detail(4).Cylinder(0.05f, 4.2f, Gold, {0, 2.5f, 0}).Box({0.5f, 0.12f, 0.6f}, Cherry, {0, 1.85f, 0});
    horse.AddPair(Prop().Box({0.16f, 0.7f, 0.4f}, Snow, {{0.55f, 1.15f, 0}, {0, 0, 30}}));
    horse.Detail(6)
        .Ellipsoid({0.75f, 0.35f, 0.3f}, Snow, {0, 1.55f, 0})
        .Rod({-0.5f, 1.6f, 0}, {-0.7f, 2.3f, 0}, 0.17f, Snow);
    horse.Ellipsoid({0.38f, 0.18f, 0.18f}, Snow, {{-0.88f, 2.25f, 0}, {0, 0, 25}});
    Fx::Spin(decor.Separate("Horses", Repeated(horse, Ring({0, 0}, 2.5f, 0, 288, 5)), spot.ToPlacement()),
             12);
}

void AddBooth(DecorBuilder& decor, const char* sign, Color color, const Spot& spot) {
    Prop booth;
    booth.Box({3.4f, 1.1f, 2}, color, {0, 0.55f, 0}).Box({3.6f, 0.12f, 2.3f}, Snow, {0, 1.16f, 0});
    booth.Box({3.4f, 2.3f, 0.8f}, Shade(color, 1.5f), {0, 2.3f, 0.6f})
        .Add(Awning(3.8f, color), {0, 3.5f, 0.2f});
    booth.Extrude(Archway(1.9f, 1.7f), 0.2f, Cream, {0, 3.4f, 0.3f});
    for (const Spot& prize : Row({-1.2f, -0.6f}, {1.2f, -0.6f}, 5)) {
        // A cone is placed by its middle: the counter top is at 1.16 + 0.06 = 1.22, and half of
        // 0.5 more gives 1.47.
        booth.Detail(6).Cone(0.2f, 0.5f, Gold, {prize.x, 1.47f, prize.z});
    }
    decor.Solid(booth, spot);
    // Composed with the booth's own spot, so the sign follows its yaw and scale. At z 0.15 it is
    // just in front of the arch, whose face is at 0.2.
    decor.Emblem(sign, spot.Then({0, 0.15f, 0, 1.3f, 4.2f}));
}

Prop Balloons() {
    // Spots serve as points here, with x, z and, as the fifth value, height. Each also picks a
    // colour by index, so there may be no more of them than Brights has.
    const Spots tops{{-0.5f, 0, 0, 1, 3}, {0.45f, -0.2f, 0, 1, 3.2f}, {0, 0.3f, 0, 1, 3.8f}};
    Prop bunch = Bollard(Violet);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const Vec3 top = tops[i].ToPlacement().position;
        bunch.Detail(3)
            .Rod({0, 0.6f, 0}, top, 0.015f, Snow)
            .Detail(10)
            .Ellipsoid({0.42f, 0.5f, 0.42f}, Brights[i], top);
    }
    return bunch;
}

Prop CircusDrum(Color color) {
    Prop drum = Striped(0.5f, 0.42f, 0.42f, color, Snow);
    return drum.Detail(16).Cylinder(0.46f, 0.08f, Gold, {0, 0.44f, 0}).Disc(0.36f, color, {0, 0.49f, 0});
}

/// Five-pointed, for the ground.
MeshBuilder Star(float radius, Color color) {
    std::vector<Vec2> outline;
    for (const Spot& corner : Ring({0, 0}, radius, 0, 324, 10)) {
        // The size before the push is the index of the corner: even corners keep the full radius
        // and odd ones are drawn in to 0.48, which makes five points out of ten corners.
        outline.push_back(Vec2(corner.x, corner.z) * (outline.size() % 2 ? 0.48f : 1.0f));
    }
    return MeshBuilder().Extrude(outline, 0, color, {Origin, {90, 0, 0}});
}

void Pave(DecorBuilder& decor) {
    constexpr Vec2 Middle{0, 15.5f};
    decor.Ground(Rgb(0x8fdf9a));
    decor.Paint(Patch({{-10, 15}, {10, 80}}, Sawdust).Add(Oval({0, 10}, {21, 21}, Sawdust)));
    // A later Paint lies over an earlier one, so the ring must follow the sawdust, and its bands
    // and stars must follow the ring.
    decor.Paint(Oval(Middle, {7.6f, 7.6f}, Ringside)
                    .Add(Tiles({{-3, 25}, {3, 70}}, {6, 2.5f}, Rgb(0xffcfd0), Sawdust)));
    MeshBuilder confetti;
    for (std::size_t i = 0; i < Brights.size(); ++i) {
        const Spots spots = Scattered(
            Ring(Middle, 8.3f + 0.4f * static_cast<float>(i), 0, 350, 34 + static_cast<int>(i)), 0.15f);
        confetti.Add(Repeated(Patch({{0, 0}, {0.16f, 0.09f}}, Brights[i]), spots));
    }
    decor.Paint(confetti.Add(Band(Middle, 7, 7.7f, Shade(Violet, 1.15f)))
                    .Add(Band(Middle, 5.5f, 5.65f, Shade(Ringside, 1.5f)))
                    .Add(Star(5, Shade(Ringside, 1.4f)), {Middle.x, 0, Middle.y}));
    decor.Paint(Repeated(Star(0.27f, Gold), Ring(Middle, 7.35f, 0, 345, 24))
                    .Add(Repeated(Star(0.9f, Shade(Gold, 1.2f)), Ring({0, 0}, 7.5f, 80, 280, 8))));
}

}  // namespace

void Funfair(DecorBuilder& decor) {
    decor.weather.sky.zenith = Rgb(0x6c9cf8);
    decor.weather.sky.horizon = Rgb(0xffe6f0);
    Pave(decor);
    decor.Place(Perch(Violet, Gold), {});
    AddBigWheel(decor, {0, 74});
    decor.Solid(Tent(Cherry), {-11, 62, -15, 1.35f});
    decor.Solid(Tent(Blue), {14, 70, 20, 1.4f});
    decor.SolidAll(Tent(Teal), {{22, 36, 45, 1.3f}, Around(-115, 24, 1.2f), Around(150, 22)});
    decor.SolidAll(Tent(Violet), {{-24, 30, -50, 1.3f}, Around(95, 27, 1.4f), Around(190, 24, 1.3f)});
    AddCarousel(decor, {-11.6f, 37});
    AddBillboard(decor, {9.5f, 57, 12, 1.15f}, Violet, 2);
    AddPosterBoard(decor, {-7.4f, 56, -8, 1.1f}, Blue);

    AddBooth(decor, "🍿", Cherry, {8.6f, 32, 35});
    AddBooth(decor, "🎯", Blue, {-12.5f, 21, -60});
    AddBooth(decor, "🧸", Orange, {13, 20, 65});
    AddBooth(decor, "🍭", Pink, {-15, 11, -85});
    AddBooth(decor, "🎈", Teal, {15.5f, 9, 90});
    AddBooth(decor, "🍦", Violet, Around(125, 14));
    AddBooth(decor, "🎁", Leaf, Around(-150, 14));
    decor.PlaceAll(Balloons(), {{-5.9f, 25}, {9.5f, 14}, {-9.5f, 13}, {3, -10}});
    decor.PlaceAll(CircusDrum(Cherry), {{-1.5f, 7}, {5, 7.2f}});
    decor.PlaceAll(CircusDrum(Blue), {{1.6f, 7.2f, 0, 0.85f}, {-5, 7.2f}});
    decor.PlaceAll(Flag(8.4f, Cherry), BothSides({{8.2f, 25}}));
    // Hangs between the two flagpoles of the line above, at x -8.2 and 8.2 and z 25, so move them
    // together.
    decor.Place(Bunting({-8.2f, 7.6f, 0}, {8.2f, 7.6f, 0}), {0, 25});
    decor.PlaceAll(Lamp(Violet), BothSides({{11, 16.5f}, {10, 2}, {11, 44}}));
    decor.PlaceAll(Bench(Gold), BothSides({{12, 4.5f, 100}}));
    // 18 fences over 220 degrees are 12.9 degrees apart, which at radius 31 is a chord of 7, so
    // each meets the next.
    decor.PlaceAll(Fence(7, Pink), Ring({0, 5}, 31, 70, 290, 18));
    decor.SolidAll(Tree(), BothSides({{28, 20.5f, 0, 1.2f}, {19, 50, 0, 1.3f}}));

    // The gap from -8 to 8 degrees keeps the woods from standing behind the big wheel, whose rim
    // reaches about 7 degrees to either side as seen from the origin.
    AddWoods(decor, Rgb(0x58c996), 90, {-45, -8});
    AddWoods(decor, Rgb(0x58c996), 90, {8, 45});
    AddWoods(decor, Rgb(0x58c996), 52, {45, 315});
    AddHills(decor, Rgb(0xb3b0f0));
    AddClouds(decor);
}

}  // namespace Content::Decors
