/*
 * Lays out a harbour in which the player stands on a quay and looks out to sea, towards +z. The
 * ground comes first, as sea, waves, land and paving in that order, then the boats and the
 * lighthouse islet, then the houses and the clutter of the quay. Boats on the water go through one
 * helper that keeps them as separate objects and makes them bob, while the rest is placed to stay
 * still. Many heights and positions are tied to the size of another prop, so a change to one often
 * needs a change to the other.
 */
#include "content/decors/Kit.h"
#include "content/decors/towns/Towns.h"
#include "content/effects/Flourishes.h"

namespace Content::Decors {
namespace {

constexpr float QuayEdge = 27;
constexpr Color Sea = Rgb(0x2fb3ea);
constexpr Color Planks = Rgb(0xf3cd9a);
constexpr Color Navy = Rgb(0x3a62b8);
constexpr Color Hemp = Rgb(0xfff6e0);

// The scene deals these out in turn by index, so houses next to each other in a row differ.
constexpr std::array<HouseStyle, 4> Cottages{{
    {Rgb(0xff8378), Navy, Snow, Roof::Gable},
    {Snow, Coral, Navy, Roof::Gable, 2, 6, true},
    {Rgb(0x7cc4f5), Coral, Snow, Roof::Gable, 3},
    {Rgb(0xffd66b), Navy, Snow, Roof::Gable},
}};

Prop Lighthouse() {
    constexpr int Bands = 5;
    Prop tower;
    tower.Detail(16);
    for (int band = 0; band < Bands; ++band) {
        // Each band starts at the edge where the last one ended, so the wall has no steps: from
        // radius 2.3 at the ground to 2.3 - 0.17 * 5 = 1.45 at height 10, where the gallery takes
        // over.
        const auto edge = [](int i) { return Vec2(2.3f - 0.17f * i, 2.0f * i); };
        tower.Lathe({edge(band), edge(band + 1)}, band % 2 ? Snow : Cherry);
    }
    tower.Lathe({{1.45f, 9.7f}, {2.2f, 10.2f}, {2.2f, 10.5f}, {0, 10.5f}}, Navy)
        .Cone(1.8f, 1.4f, Cherry, {0, 13, 0});
    tower.Add(Door(Navy), {{0, 0, -2.25f}, {}, 0.75f}).Add(Window({0.5f, 0.8f}, Navy), {0, 7, -1.72f});
    tower.Detail(8).Sphere(0.3f, Gold, {0, 13.8f, 0});
    for (const Spot& bar : Ring({0, 0}, 1.25f, 30, 330, 6))
        tower.Box({0.14f, 1.8f, 0.14f}, Snow, {bar.x, 11.4f, bar.z});
    // Glow acts on the shapes added after it, so the lamp comes last and the rest of the tower
    // stays unlit.
    return tower.Glow().Cylinder(1.15f, 1.8f, Rgb(0xffec8a), {0, 11.4f, 0});
}

Prop Islet() {
    Prop islet;
    islet.Lathe({{6, 0}, {5, 1.3f}}, Rgb(0xd8c5c0)).Lathe({{5, 1.3f}, {3.5f, 1.7f}, {0, 1.7f}}, Grass);
    return islet.Add(Repeated(Prop().Add(Rock(Rgb(0xc9bcd0)), {Origin, {}, 2.4f}),
                              Scattered(Ring({0, 0}, 5.8f, 70, 290, 7), 0.5f)));
}

Prop FishingBoat(Color paint) {
    Prop boat = Hull({6.6f, 2.8f}, paint);
    boat.Box({2.2f, 1.7f, 1.6f}, Snow, {0.6f, 1.85f, 0})
        .RoundedBox({2.7f, 0.25f, 2}, 0.1f, paint, {0.6f, 2.8f, 0});
    boat.Add(Repeated(Window({0.55f, 0.55f}, Navy), {{0.1f, -0.8f}, {1.1f, -0.8f}}), {0, 2.1f, 0});
    boat.Detail(8).Cylinder(0.3f, 0.9f, Gold, {1.1f, 3.3f, 0}).Cylinder(0.33f, 0.2f, Iron, {1.1f, 3.7f, 0});
    return boat.Add(Flag(3, Teal), {{-2, 1, 0}, {}, 0.8f});
}

Prop MooringPost() {
    Prop post;
    post.Detail(7).Lathe({{0.28f, 0}, {0.28f, 0.9f}}, Bark).Disc(0.28f, Wood, {0, 0.9f, 0});
    return post.Cylinder(0.32f, 0.2f, Hemp, {0, 0.6f, 0});
}

Prop Pontoon() {
    Prop pontoon;
    // The top of the deck is at 0.33 + 0.08 = 0.41, and the billboard on it is placed at height
    // 0.4. The floats lie at y 0, half under water.
    pontoon.Box({4.4f, 0.16f, 2.2f}, Planks, {0, 0.33f, 0});
    return pontoon.AddPair(Prop().Detail(8).Rod({1.5f, 0, -1.2f}, {1.5f, 0, 1.2f}, 0.3f, Orange));
}

Prop Barrel() {
    Prop barrel;
    barrel.Detail(10).Lathe({{0.42f, 0}, {0.54f, 0.4f}, {0.54f, 0.9f}, {0.42f, 1.3f}, {0, 1.28f}}, Wood);
    for (const float y : {0.33f, 0.87f}) barrel.Lathe({{0.555f, y}, {0.555f, y + 0.1f}}, Navy);
    return barrel;
}

Prop RopeCoil() {
    std::vector<Vec3> spiral;
    for (int step = 0; step <= 38; ++step) {
        // Twelve steps make a turn and widen it by 12 * 0.0095 = 0.114, a little over twice the
        // tube's 0.05, so the turns lie side by side. The loose end is added after the loop.
        const Spot spot = Around(30.0f * step, 0.08f + 0.0095f * step);
        spiral.emplace_back(spot.x, 0.05f, spot.z);
    }
    spiral.emplace_back(0.8f, 0.05f, -0.5f);
    return Prop().Detail(5).Tube(spiral, 0.05f, Navy);
}

void LayQuay(DecorBuilder& decor) {
    decor.Ground(Sea);
    decor.Paint(
        Oval({0, 20}, {70, 28}, Rgb(0x45c8ee)).Add(Oval({4.5f, 64}, {8.5f, 8.5f}, Shade(Water, 1.5f))));
    MeshBuilder waves;
    for (const float z : {31.0f, 38.0f, 47.0f, 58.0f, 75.0f, 100.0f}) {
        // Width grows with z and depth with its square, because a flat mark shrinks in depth that
        // much faster with distance. At z 100 the disc is 2.2 by 1.1 and at z 31 it is 0.7 by 0.1,
        // and from the perch they look alike.
        const MeshBuilder wave =
            MeshBuilder().Detail(8).Disc(1, Shade(Water, 1.7f), {Origin, {}, {z / 45, 1, z * z / 9000}});
        for (const Spot& spot :
             Scattered(Row({-z * 1.5f, z}, {z * 1.5f, z}, 17 + static_cast<int>(z) % 4), z / 14)) {
            waves.Add(wave, {spot.x, 0, spot.z});
        }
    }
    decor.Paint(waves);
    // Must come after the sea: the pale oval above reaches back to z -8, and this patch covers the
    // part that would lie on land.
    decor.Paint(Patch({{-500, -500}, {500, QuayEdge}}, Grass));
    decor.Paint(Patch({{-60, -16}, {60, QuayEdge}}, Shade(Planks, 0.8f)));
    // The three paved areas fill the darker patch exactly, from -60 to 60 and from -16 to the
    // edge, without overlapping.
    decor.Paint(Slabs({{-15, 3}, {15, QuayEdge}}, {4.4f, 0.75f}, Planks, 0.05f)
                    .Add(Slabs({{-60, -16}, {60, 3}}, {4, 2.7f}, Stone))
                    .AddPair(Slabs({{15, 3}, {60, QuayEdge}}, {4, 2.7f}, Stone)));
    decor.Place(Prop().Box({120, 0.25f, 0.4f}, Wood, {0, 0.1f, 0}), {0, QuayEdge});
    // Starting at 2 with steps of 4 keeps the spacing across the middle, from -2 to 2, and puts no
    // post on its own mirror image.
    decor.PlaceAll(MooringPost(), BothSides(Row({2, QuayEdge}, {34, QuayEdge}, 9)));
}

void Moor(DecorBuilder& decor, const Prop& boat, const Spot& spot) {
    // The last value depends on z, and no two boats moored here share a z, so they don't bob in
    // step.
    Fx::Bob(decor.Separate("Boat", boat, spot.ToPlacement()), 0.12f, 1.2f + spot.z / 60);
}

}  // namespace

void Harbour(DecorBuilder& decor) {
    LayQuay(decor);
    decor.Place(Perch(Navy, Snow), {});
    decor.Place(Islet(), {4.5f, 64});
    // The islet is flat at 1.7, so height 1.6 sinks the foot of the tower slightly into it.
    decor.Solid(Lighthouse(), {4.5f, 64, 0, 1.15f, 1.6f});
    Moor(decor, FishingBoat(Cherry), {-4.6f, 33, 12});
    Moor(decor, SailingBoat(Navy, Gold), {-15.5f, 72, 10, 1.3f});
    Moor(decor, SailingBoat(Teal, Coral), {-3, 130, 170, 1.3f});
    Moor(decor, FishingBoat(Teal), {16, 32, 10});
    Moor(decor, SailingBoat(Cherry, Blue), {-19, 35, 20});
    Moor(decor, SailingBoat(Gold, Pink), {34, 58, -20, 1.2f});
    decor.Place(Pontoon(), {6.2f, 35, 10});
    AddBillboard(decor, {6.2f, 35, 10, 0.8f, 0.4f}, Navy, 1.3f);
    // Stands on the slope of the islet: 4.5 from its middle the ground is at about 1.44, hence the
    // height of 1.45.
    AddPosterBoard(decor, {0.8f, 61.5f, -4, 1.25f, 1.45f}, Coral, 1);

    Spots plots = BothSides(Row({25, 22, 90}, {25, -9, 90}, 6));
    for (const Spot& spot : Row({-18.6f, -14, 180}, {18.6f, -14, 180}, 7)) plots.push_back(spot);
    for (std::size_t i = 0; i < plots.size(); ++i)
        decor.Solid(House(Cottages[i % Cottages.size()]), plots[i]);

    // The crate with height 1 rests on the two before it, which are 1.2 apart. The blue one at
    // {10, 12.2} rests in the same way on a wooden and a blue crate.
    decor.PlaceAll(Crate(),
                   {{-6.2f, 24.5f, 10}, {-7.4f, 24.6f}, {-6.8f, 24.5f, 25, 1, 1}, {9.5f, 12}, {-10, 8, 30}});
    decor.PlaceAll(Crate(Blue),
                   {{10.7f, 12.4f, 20}, {10, 12.2f, 40, 1, 1}, {-13, 20}, {7, -6}, {-4.6f, 7, 15, 0.8f}});
    decor.PlaceAll(Barrel(),
                   {{6.1f, 24.6f}, {7.3f, 24}, {-9.5f, 16}, {-10.4f, 15}, {12, 20}, {-6, -7}, {8.4f, -6}});
    decor.Place(Lifebuoy(), {1.15f, 7.6f, 20, 1, 0.12f});
    decor.PlaceAll(RopeCoil(), {{-1.3f, 6.9f}, {8.9f, 17, 90, 1.5f}});
    // The second bird sits on a mooring post, 0.9 high, and the third on the stacked crates, at 2.
    decor.PlaceAll(Bird(Snow, Snow),
                   {{-0.4f, 8, 190, 1.1f}, {2, QuayEdge, 0, 1.8f, 0.9f}, {-6.8f, 24.5f, 180, 1.8f, 2}});
    decor.Solid(Van(Snow, Blue), {15, -2, 70});
    // Repeats the van's spot, so change both together. The offset of -1.05 clears the stripe at
    // -1.02, and 0.6 moves the emblem back to the blank flank.
    decor.Emblem("🐟", Spot{15, -2, 70}.Then({0.6f, -1.05f, 0, 1.3f, 2.1f}));
    decor.Solid(SailingBoat(Coral, Teal), {-15, -1, -70, 1, 0.1f});
    decor.PlaceAll(Lamp(Navy), BothSides({{11, 25.5f}, {14, 10}, {5, -10}}));
    decor.PlaceAll(Bench(Blue), BothSides({{17, 16, 90}, {13, -8, 160}}));
    decor.PlaceAll(PottedTree(Navy), BothSides(Row({22, 19}, {22, -6}, 3)));
    // Each line runs from the lamp at {11, 25.5} to the one at {14, 10}, since 11 + 3 = 14 and
    // 25.5 - 15.5 = 10, and is tied 0.4 below their tops.
    for (const float side : {-1.0f, 1.0f})
        decor.Place(Bunting({0, 4.2f, 0}, {3 * side, 4.2f, -15.5f}), {11 * side, 25.5f});

    decor.SolidAll(Tree(), BothSides({{26, -17.5f, 0, 1.4f}, {33, -20, 50, 1.6f}}));
    // Leaves out the 60 degrees to either side of +z, so the horizon over the sea stays open.
    AddHills(decor, Grass, {60, 300});
    AddClouds(decor);
}

}  // namespace Content::Decors
