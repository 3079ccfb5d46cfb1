/*
 * Builds a quiet housing estate around a turning circle, with a road leaving it on both sides.
 * Suburb first collects the house plots, because Pave needs them for the garden paths and AddHome
 * for the houses and their gardens. Garden pieces are placed relative to their plot and so turn
 * with the house. The small props are modelled around their own origin and set down afterwards,
 * with woods, hills and clouds behind.
 */
#include "content/decors/Kit.h"
#include "content/decors/towns/Towns.h"

namespace Content::Decors {
namespace {

// Centre of the turning circle. The ring of homes and most of the paving follow it, while the
// straight road is painted at fixed z values around 15.
constexpr Vec2 Middle{0, 15};
constexpr Color Asphalt = Rgb(0xb4b9dc);
constexpr Color Pavement = Rgb(0xf7ecdc);
constexpr Color Autumn = Rgb(0xffb347);

constexpr std::array<HouseStyle, 4> Homes{{
    {Rgb(0xffe9a0), Cherry, Teal, Roof::Gable, 1, 7},
    {Rgb(0xb5e2ff), Rgb(0x6b7fd0), Cherry, Roof::Eaves, 2, 7},
    {Rgb(0xffc9c0), Teal, Snow, Roof::Eaves, 1, 7},
    {Snow, Coral, Blue, Roof::Gable, 2, 7},
}};

Prop WaterTower() {
    Prop tower;
    tower.Detail(5);
    // A ring of radius 1 gives four directions a quarter turn apart, which the lines below scale
    // to the width wanted at each height.
    for (const Spot& leg : Ring({0, 0}, 1, 45, 315, 4)) {
        tower.Rod({leg.x * 3.6f, 0, leg.z * 3.6f}, {leg.x * 2.4f, 11, leg.z * 2.4f}, 0.2f, Snow);
        // A brace from one leg to its neighbour: {z, -x} is the same direction a quarter turn on.
        // The legs narrow from 3.6 to 2.4 over a height of 11, which gives 3.05 at height 5 and
        // 2.5 at height 10, so both ends meet a leg.
        tower.Rod({leg.x * 3.05f, 5, leg.z * 3.05f}, {leg.z * 2.5f, 10, leg.x * -2.5f}, 0.1f, Snow);
    }
    tower.Detail(16).Lathe({{0, 10}, {2.4f, 10.5f}, {3.3f, 11.5f}, {3.3f, 15}}, Mint);
    return tower.Cone(3.8f, 2.2f, Cherry, {0, 16.1f, 0}).Detail(6).Sphere(0.4f, Gold, {0, 17.3f, 0});
}

Prop Mailbox(Color color) {
    Prop mailbox;
    mailbox.Box({0.14f, 1.3f, 0.14f}, Wood, {0, 0.65f, 0})
        .Extrude(Archway(0.5f, 0.5f), 0.8f, color, {0, 1.3f, 0});
    // The box is 0.5 wide and this flag is 0.04 thick, so at x 0.27 it lies flat against the side.
    return mailbox.Box({0.04f, 0.5f, 0.16f}, Gold, {0.27f, 1.8f, -0.1f});
}

Prop Kennel() {
    Prop kennel;
    kennel.Box({1.4f, 1, 1.5f}, Wood, {0, 0.5f, 0}).Extrude(Archway(0.7f, 0.9f), 0.1f, Iron, {0, 0, -0.73f});
    // The roof is modelled at twice the size and halved, so 2.8 by 3 comes out as the 1.4 by 1.5
    // of the walls.
    return kennel.Add(PitchedRoof({2.8f, 1.3f, 3}, Wood, Blue), {{0, 1, 0}, {}, 0.5f});
}

Prop ToyWagon() {
    Prop wagon;
    wagon.Box({0.9f, 0.22f, 0.5f}, Cherry, {0, 0.3f, 0})
        .Plane({0.8f, 0.4f}, Shade(Cherry, 0.75f), {0, 0.415f, 0});
    wagon.AddPair(Axle(0.13f, 0.58f), {0.28f, 0, 0}).Sphere(0.19f, Gold, {0.15f, 0.52f, 0});
    wagon.Box({0.2f, 0.2f, 0.2f}, Blue, {{-0.2f, 0.5f, 0}, {0, 25, 0}});
    return wagon.Detail(5).Rod({-0.45f, 0.25f, 0}, {-0.95f, 0.03f, 0}, 0.025f, Iron);
}

Prop PaddlingPool() {
    Prop pool;
    pool.Detail(14).Torus(1.7f, 0.3f, Pink, {0, 0.28f, 0}).Disc(1.6f, Water, {0, 0.35f, 0});
    return pool.Detail(8).Sphere(0.35f, Gold, {0.5f, 0.5f, 0.2f});
}

// Order matters here. The cobbled ring goes down before the asphalt, so that the road cuts through
// it on both sides, and the green island and chalk drawings come after the asphalt they lie on.
void Pave(DecorBuilder& decor, const Spots& plots) {
    decor.Ground(Grass);
    decor.Paint(Repeated(Slabs({{-0.8f, -9.6f}, {0.8f, 0}}, {1.6f, 1.2f}, Pavement, 0.15f), plots)
                    .Add(Patch({{-300, 10}, {300, 20}}, Pavement)));
    decor.Paint(Oval(Middle, {13.6f, 13.6f}, Shade(Pavement, 0.9f)));
    decor.Paint(Cobbles(Middle, 12, 13.6f, 1.6f, Pavement));
    decor.Paint(Oval(Middle, {12, 12}, Asphalt).Add(Patch({{-300, 11.5f}, {300, 18.5f}}, Asphalt)));
    const MeshBuilder dash = Patch({{-0.5f, -0.07f}, {0.5f, 0.07f}}, Shade(Asphalt, 1.6f));
    decor.Paint(Oval(Middle, {4.6f, 4.6f}, Shade(Grass, 1.15f))
                    .Add(Repeated(dash, BothSides(Row({13, 15, 0, 2}, {61, 15, 0, 2}, 13))))
                    .Add(Hopscotch(), {{-1, 0, 5.9f}, {0, 8, 0}})
                    .Add(ChalkSun(), {0.9f, 0, 6.4f}));
    decor.Paint(Band(Middle, 4.4f, 4.85f, Pavement));
}

/// A house behind its front garden, which is 9 deep.
void AddHome(DecorBuilder& decor, const HouseStyle& style, const Spot& plot) {
    decor.Solid(House(style), plot);
    // The two pieces stand either side of the middle, where the garden path comes through. The
    // mailbox is beyond them, at 9.5.
    decor.PlaceAll(Fence(2), {plot.Then({-2, -9}), plot.Then({2, -9})});
    decor.Place(Mailbox(style.roof), plot.Then({1.2f, -9.5f}));
    decor.PlaceAll(Bush(), {plot.Then({-2.4f, -1}), plot.Then({2.4f, -1})});
    decor.Place(Flowers(style.roof), plot.Then({-1.7f, -6, 0, 1.8f}));
}

}  // namespace

void Suburb(DecorBuilder& decor) {
    // These four plots and the two below make one even arc from -60 to 60 degrees in steps of 24.
    // The arc is split so that the styles, dealt out in list order, start near the middle.
    Spots plots = Ring(Middle, 23.5f, -12, 60, 4);
    for (const Spot& plot : Ring(Middle, 23.5f, -60, -36, 2)) plots.push_back(plot);
    // Nothing stands between 60 and 122 degrees on either side, which is where the road leaves the
    // circle.
    for (const Spot& plot : BothSides(Ring(Middle, 23.5f, 122, 148, 2))) plots.push_back(plot);
    // Homes along the straight road; those at z 0 are turned by 180 to face it from the other
    // side.
    for (const Spot& plot : BothSides({{34, 30}, {45, 30}, {34, 0, 180}, {45, 0, 180}}))
        plots.push_back(plot);
    Pave(decor, plots);
    for (std::size_t i = 0; i < plots.size(); ++i) AddHome(decor, Homes[i % Homes.size()], plots[i]);
    // Kept out of the plots, so it gets no path, fence or mailbox.
    decor.Solid(House(Homes[1]), {0, -17, 180});
    decor.PlaceAll(Bush(), BothSides({{2.4f, -16, 180}}));
    decor.Place(Perch(Wood, Snow), {});

    decor.Solid(WaterTower(), {-2.5f, 70, 0, 1.05f});
    // The tank's front is at 70 - 3.3 * 1.05 = 66.5, so z 66.3 holds the emblem just before it.
    // Move it together with the tower.
    decor.Emblem("🌻", {-2.4f, 66.3f, 0, 3, 13.8f});
    AddBillboard(decor, {-10.2f, 55, -10, 1.05f}, Snow, 7.4f);
    AddPosterBoard(decor, {-5.7f, 27.8f, -24}, Teal, 1.8f);
    decor.Solid(Van(Pink, Snow), {-10, 21, -50});
    // Repeats the van's spot so that the offset is measured from the van and turns with it. Change
    // both lines together.
    decor.Emblem("🍦", Spot{-10, 21, -50}.Then({0.6f, -1.05f, 0, 1.3f, 2.1f}));
    decor.Solid(Car(Teal), {10.2f, 19.5f, 70});
    decor.Solid(Car(Orange), {24, 12.8f, 180});
    decor.Place(Kennel(), {0.3f, 33, 10});
    decor.PlaceAll(Swing(), {{12.5f, 29.5f, 40}, {6.5f, -12, 160}});
    decor.Place(PaddlingPool(), {-3.2f, -9});
    decor.Place(ToyWagon(), {1.1f, 7.6f, 20});
    decor.Place(Hydrant(), {-6.2f, 26.3f});
    decor.PlaceAll(Bin(Leaf), {{7.3f, 25.8f}, {-11.5f, 9}, {11, 8}});
    decor.PlaceAll(Lamp(Snow), BothSides({{9, 24.5f}, {8.5f, 5}, {28, 20}}));
    decor.PlaceAll(Hedge(5), BothSides({{19, 21.5f}, {19, 8.5f}}));
    decor.PlaceAll(Hedge(15), BothSides({{11, -19}}));
    decor.SolidAll(Tree(Autumn), {{0, 43, 0, 1.25f}, {19, 41, 0, 1.4f}, {-8, -13}, {-27, 22}, {27, 6}});
    decor.SolidAll(
        Tree(),
        Scattered(BothSides({{12, 47, 0, 1.3f}, {27, 36, 0, 1.4f}, {11, -23, 0, 1.4f}, {25, -9}}), 0.5f));

    AddWoods(decor, Leaf, 76);
    AddHills(decor, Rgb(0xb4e07a));
    AddClouds(decor);
}

}  // namespace Content::Decors
