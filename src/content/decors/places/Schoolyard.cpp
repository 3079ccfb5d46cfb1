/*
 * Lays out a school with its yard, two streets and the greenery round them. Some functions
 * assemble props in local coordinates, buildings and signs with their front towards -z; the others
 * paint or place things in the scene, and Schoolyard calls those in turn, paving first. Yard,
 * RoadX and BehindStreetZ are what the paving, fences and streets share. Many yard props use
 * literal coordinates that match a painted area, such as the sandpit on its sand, so the two have
 * to be moved together.
 */
#include "content/decors/Kit.h"
#include "content/decors/places/Places.h"

namespace Content::Decors {
namespace {

constexpr Color Brick = Rgb(0xe8785e);
constexpr Color Trim = Rgb(0xfbe6c8);
constexpr Color Slate = Rgb(0x7f8fd6);
constexpr Color Tarmac = Rgb(0xc9c5ec);
constexpr Color Road = Rgb(0xa9add6);
constexpr Color Kerb = Rgb(0xf3eadf);
constexpr Color Lawn = Rgb(0x9ae07a);
constexpr Color Rubber = Rgb(0x8fe0b0);
constexpr Color Sand = Rgb(0xffe3a3);
constexpr Color BusYellow = Rgb(0xffc62e);
// Ground rectangle with z in the second coordinate. Its right edge at 24 is also where the kerb of
// the side road starts, RoadX - 7, and its far edge at 34 is the front wall of the hall.
constexpr Rect Yard{{-24, -18}, {24, 34}};
constexpr float RoadX = 31;
constexpr float BehindStreetZ = -25;

constexpr std::array<HouseStyle, 4> Homes{{
    {Rgb(0xffe2a8), Slate, Teal, Roof::Gable},
    {Rgb(0xc5e6ff), Brick, Cherry, Roof::Eaves},
    {Rgb(0xffcfd6), Slate, Blue, Roof::Gable, 3},
    {Rgb(0xd6f2c4), Brick, Orange, Roof::Eaves, 2, 6, true},
}};

/// Brick storeys with a band of trim between them and big windows, its front wall on the origin.
Prop Block(float width, int storeys) {
    constexpr float Storey = 3.4f;
    constexpr float Depth = 9;
    // Two storeys give 3.4 * 2 + 0.4 = 7.2, the figure SchoolHall repeats as Eaves.
    const float height = Storey * storeys + 0.4f;
    Prop block;
    block.Box({width, height, Depth}, Brick, {0, height / 2, Depth / 2});
    // Plinth and trim are a little larger than the wall, since faces in the same plane would
    // flicker.
    block.Box({width + 0.1f, 0.6f, Depth + 0.1f}, Shade(Brick, 0.82f), {0, 0.3f, Depth / 2});
    for (int storey = 1; storey < storeys; ++storey) {
        block.Box({width + 0.12f, 0.22f, Depth + 0.12f}, Trim, {0, Storey * storey + 0.2f, Depth / 2});
    }
    block.Box({width + 0.5f, 0.45f, Depth + 0.5f}, Trim, {0, height + 0.2f, Depth / 2});
    const Prop window = Window({1.5f, 1.9f}, Snow);
    // Rounds down, so a width of 12 gives four bays and one under 2.8 gives none; the division by
    // bays below is then never reached.
    const int bays = static_cast<int>(width / 2.8f);
    for (int storey = 0; storey < storeys; ++storey) {
        for (int bay = 0; bay < bays; ++bay) {
            const float x = width * ((bay + 0.5f) / bays - 0.5f);
            // Leaves the ground floor free in the middle for doors. At width 12 the bays sit at
            // -4.5, -1.5, 1.5 and 4.5 and lose the inner two; at width 14 only the one at 0 goes.
            if (storey > 0 || std::abs(x) > 2.6f) block.Add(window, {x, Storey * storey + 1.9f, 0});
        }
    }
    return block;
}

/// The main block, with the doors, the clock in the gable and the bell above.
Prop SchoolHall() {
    // Has to equal the height of Block(12, 2), because the roof, clock and bell tower are all
    // stacked from it.
    constexpr float Eaves = 7.2f;
    Prop hall = Block(12, 2);
    hall.Add(PitchedRoof({12, 3.4f, 9}, Brick, Slate), {0, Eaves + 0.4f, 4.5f});
    hall.Add(ClockFace(), {{0, Eaves + 1.6f, -0.12f}, {}, 1.15f});
    hall.AddPair(Door(Teal), {{1.02f, 0, 0}, {}, 1.3f});
    hall.Box({5.4f, 0.3f, 1.8f}, Trim, {0, 3.75f, -0.9f}).Detail(8);
    hall.AddPair(Prop().Cylinder(0.14f, 3.6f, Snow, {0, 1.8f, 0}), {2.5f, 0, -1.6f});
    hall.Box({6.4f, 0.25f, 2.2f}, Kerb, {0, 0.12f, -1.1f});
    // Reaches from 10.5 to 12.3, so the small roof at Eaves + 5.1 starts exactly on its top.
    hall.Box({1.6f, 1.8f, 1.6f}, Trim, {0, Eaves + 4.2f, 4.5f})
        .Add(PitchedRoof({2.2f, 1.2f, 2.2f}, Trim, Slate), {0, Eaves + 5.1f, 4.5f});
    return hall.Extrude(Archway(1, 1.3f), 1.7f, Iron, {0, Eaves + 3.5f, 4.5f})
        .Detail(8)
        .Dome(0.35f, Gold, {{0, Eaves + 4.2f, 3.7f}, {-90, 0, 0}});
}

Prop Gatepost() {
    Prop post;
    post.Box({1.2f, 2.6f, 1.2f}, Brick, {0, 1.3f, 0}).Box({1.5f, 0.3f, 1.5f}, Trim, {0, 2.75f, 0});
    return post.Detail(8).Sphere(0.4f, Trim, {0, 3.2f, 0});
}

/// Its name board faces -z, 3.8 high.
Prop SchoolGate() {
    Prop gate;
    gate.AddPair(Gatepost(), {3, 0, 0});
    return gate.RoundedBox({5.6f, 1.1f, 0.2f}, 0.12f, Teal, {0, 3.8f, 0})
        .RoundedBox({5.9f, 0.2f, 0.3f}, 0.08f, Gold, {0, 4.4f, 0});
}

/// Its sign faces -z.
Prop BusStop() {
    Prop stop;
    stop.Detail(6).Cylinder(0.07f, 2.8f, Snow, {0, 1.4f, 0});
    return stop.Detail(12).Cylinder(0.45f, 0.08f, Gold, {{0, 2.8f, 0}, {90, 0, 0}});
}

Prop Sandpit() {
    Prop pit;
    pit.Box({0.5f, 0.4f, 0.5f}, Cherry, {0.4f, 0.2f, 0.2f});
    pit.Detail(8).Cone(0.3f, 0.4f, Blue, {-0.5f, 0.2f, -0.2f});
    return pit.Dome(0.5f, Shade(Sand, 0.92f), {{0.1f, 0, -0.8f}, {}, {1.4f, 0.5f, 1}});
}

void Pave(DecorBuilder& decor) {
    decor.Ground(Lawn);
    // Wider kerb shapes go down first and the tarmac and roads over them, leaving only the borders
    // visible. The yard's kerb reaches 3 further back, to z 37, under the fronts of the side
    // wings, which are set back to 35.5.
    decor.Paint(Patch({Yard.min - 0.4f, Yard.max + Vec2(0.4f, 3)}, Kerb)
                    .Add(Patch({{RoadX - 7, -80}, {RoadX + 7, 80}}, Kerb))
                    .Add(Patch({{-80, BehindStreetZ - 6}, {RoadX - 7, BehindStreetZ + 6}}, Kerb)));
    decor.Paint(Patch(Yard, Tarmac)
                    .Add(Patch({{RoadX - 4, -80}, {RoadX + 4, 80}}, Road))
                    .Add(Patch({{-80, BehindStreetZ - 3.5f}, {RoadX - 7, BehindStreetZ + 3.5f}}, Road)));

    // Drawn along z, so the street behind needs its copies turned by 90, while the road at RoadX
    // takes them as they are.
    const MeshBuilder dash = Patch({{-0.08f, -0.9f}, {0.08f, 0.9f}}, Kerb);
    MeshBuilder markings =
        Repeated(dash, Row({RoadX, -70}, {RoadX, 70}, 36))
            .Add(Repeated(dash, Row({-70, BehindStreetZ, 90}, {15, BehindStreetZ, 90}, 22)))
            .Add(Oval({-15, 15}, {5.2f, 5.2f}, Rubber))
            .Add(Oval({-15, 3}, {3.4f, 2.4f}, Wood))
            .Add(Patch({{9, 6}, {23.5f, 24}}, Shade(Tarmac, 1.12f)))
            .Add(Band({0, 15}, 5.2f, 5.6f, Shade(Gold, 1.15f)))
            .Add(Repeated(Patch({{-0.7f, -3.5f}, {0.7f, 3.5f}}, Snow),
                          Row({-4, BehindStreetZ}, {4, BehindStreetZ}, 5)));
    decor.Paint(markings);
    // A separate call because the sand lies over the wooden oval from the one before, leaving a
    // rim 0.4 wide.
    decor.Paint(
        Oval({-15, 3}, {3, 2}, Sand)
            .Add(Patch({{17, 12.2f}, {23.5f, 17.8f}}, Shade(Coral, 1.3f)))
            .Add(Band({17, 15}, 2.5f, 2.7f, Snow))
            .Add(Patch({{9, 23.8f}, {23.5f, 24}}, Snow))
            .Add(Patch({{9, 6}, {23.5f, 6.2f}}, Snow))
            .Add(Repeated(Oval({0, 0}, {0.45f, 0.45f}, Shade(Coral, 1.15f)), Ring({0, 15}, 4.3f, 0, 330, 12)))
            .Add(Hopscotch(), {{2.6f, 0, 2.2f}, {}, 1.2f})
            .Add(ChalkSun(), {{-2.8f, 0, 5.5f}, {}, 1.6f})
            .Add(ChalkSun(), {{-8, 0, -6}, {}, 1.3f}));
}

void BuildSchool(DecorBuilder& decor) {
    decor.Solid(SchoolHall(), {0, 34});
    decor.SolidAll(Block(14, 2), {{-13, 35.5f}, {13, 35.5f}});
    decor.SolidAll(Block(12, 2), {{-25.5f, 31, -40}, {25.5f, 31, 40}});
    decor.Place(Flag(5.5f, Blue), {-6.8f, 31.5f, 0, 1.7f});
    decor.PlaceAll(Bench(Gold), {{-9.5f, 32.4f}, {9.5f, 32.4f}});
    decor.PlaceAll(Planter(2.4f, Trim, Pink), BothSides({{4.4f, 32.6f}}));
    decor.Place(BikeRack(6.5f, {Cherry, Teal, Blue, Orange}), {14.5f, 31.8f});
    decor.Place(BikeRack(5.5f, {Lilac, Gold, Leaf}), {-7, -15.5f, 180});
}

void FurnishYard(DecorBuilder& decor) {
    decor.Solid(ClimbingFrame(Blue, Wood), {-15.5f, 15.5f, -65});
    decor.Place(Swing(), {-16, 26.5f, 75});
    decor.Place(Sandpit(), {-15, 3, 20});
    decor.Solid(BasketballHoop(Iron), {23, 15, 90});
    decor.PlaceAll(Bench(), {{-21.5f, 8, -90}, {11, -2, 150}, {-21.5f, -4, -90}});
    decor.PlaceAll(Planter(3, Wood, Gold), Row({-21.8f, -9, -90}, {-21.8f, 0, -90}, 2));
    decor.PlaceAll(Planter(3, Wood, Cherry), Row({-18.5f, -9, -90}, {-18.5f, 0, -90}, 2));
    decor.PlaceAll(Bin(Cherry), {{-10, 29}, {10.5f, -4}, {-20.5f, 20}});
    decor.PlaceAll(Lamp(Slate), BothSides({{22.5f, 30}, {22.5f, 0}, {12, -17}}));
    decor.PlaceAll(Bird(Rgb(0xd0d4f2), Slate), {{-4.5f, 7.5f, 120}, {5.2f, 6.8f, -40}, {-1.5f, 30, 200}});
    decor.Place(Crate(Orange), {20.5f, 25, 15, 0.7f});
    decor.Place(Ball(Orange), {19.5f, 20});
}

void FenceIn(DecorBuilder& decor) {
    const Prop fence = Fence(4, Gold);
    // Pieces sit 4 apart, with their middles from z -16 to 28. On the right side 16 and 20 are
    // left out, which opens the fence from 14 to 22 beside the bus at z 18.
    for (float z = Yard.min.y + 2; z < Yard.max.y - 5; z += 4) {
        if (z < 14 || z > 22) decor.Place(fence, {Yard.max.x, z, 90});
        decor.Place(fence, {Yard.min.x, z, -90});
    }
    for (float x = Yard.min.x + 2; x < Yard.max.x; x += 4) {
        // Skips the middles at -2 and 2, leaving x -4 to 4 for the gate with its posts at -3 and
        // 3.
        if (std::abs(x) > 4) decor.Place(fence, {x, Yard.min.y, 180});
    }
    decor.Place(SchoolGate(), {0, Yard.min.y, 180});
    // The gate is turned by 180, so its board faces into the yard; 0.16 puts the emblem just clear
    // of the board's face at 0.1.
    decor.Emblem("🎒", {0, Yard.min.y + 0.16f, 180, 1, 3.8f});
}

void BuildStreets(DecorBuilder& decor) {
    decor.Solid(SchoolBus(BusYellow), {RoadX - 2, 18, 90});
    decor.Place(BusStop(), {RoadX - 5.5f, 24, 90});
    decor.Solid(Car(Teal), {RoadX + 2, -6, -90});
    decor.Solid(Car(Pink), {-22, BehindStreetZ + 1.8f, 180});
    // Both rows go into one list so that the styles run on: the seven houses by the road end on
    // style 2, and the first in the street behind takes style 3.
    Spots plots = Row({RoadX + 9, -22, 90}, {RoadX + 9, 44, 90}, 7);
    for (const Spot& plot : Row({-42, BehindStreetZ - 9, 180}, {22, BehindStreetZ - 9, 180}, 8)) {
        plots.push_back(plot);
    }
    for (std::size_t i = 0; i < plots.size(); ++i) decor.Solid(House(Homes[i % Homes.size()]), plots[i]);
    decor.PlaceAll(Tree(), Row({RoadX + 5.5f, -26}, {RoadX + 5.5f, 46}, 7));
    decor.PlaceAll(Lamp(), Row({RoadX - 5.5f, -40}, {RoadX - 5.5f, 60}, 6));
}

void Plant(DecorBuilder& decor) {
    decor.SolidAll(Tree(), {{-20, 30.5f, 0, 1.2f}, {-21, -10}, {19.5f, -12, 0, 1.1f}, {-12, -16}});
    decor.SolidAll(Tree(Rgb(0x6fd08a)), Scattered(Ring({-30, 14}, 9, -150, -30, 6), 2));
    decor.PlaceAll(Bush(),
                   {{-22, 24}, {-22.5f, 0}, {21.5f, 8}, {6.5f, 33, 0, 0.8f}, {-6.5f, 33.2f, 0, 0.8f}});
    decor.SolidAll(Tree(), Scattered(Row({-30, 46}, {30, 48}, 7), 2));
    AddWoods(decor, Leaf, 68, {-90, 60});
    AddSkyline(decor, Shade(Slate, 1.25f), {60, 300});
    AddHills(decor, Rgb(0x8fd67e));
    AddClouds(decor);
}

}  // namespace

void Schoolyard(DecorBuilder& decor) {
    Pave(decor);
    decor.Place(Perch(Trim, Teal), {});
    BuildSchool(decor);
    FurnishYard(decor);
    FenceIn(decor);
    BuildStreets(decor);
    Plant(decor);
}

}  // namespace Content::Decors
