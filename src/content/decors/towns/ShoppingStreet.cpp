/*
 * Builds a street scene: a row of shops faces the origin across a paved square, with a road
 * between them. Pave lays the ground, BuildShops sets the shops by way of OpenShop, and
 * ShoppingStreet then adds the props, traffic and distance. The props at the top are modelled
 * around their own origin, with fronts towards negative z, and take their place in the street from
 * a spot. Kerb and shop-line constants tie paving and shops together, but much of the furniture
 * uses plain numbers that must be moved by hand with them.
 */
#include "content/decors/Kit.h"
#include "content/decors/towns/Towns.h"

namespace Content::Decors {
namespace {

constexpr float ShopLine = 36;
constexpr float ShopWidth = 5.8f;
constexpr float NearKerb = 2.4f;
constexpr float FarKerb = 8.3f;
constexpr Color Asphalt = Rgb(0x8e93c4);
constexpr Color Pavement = Rgb(0xffe3e0);
constexpr Color Plum = Rgb(0x8a63c9);

// What sets one shop apart from the next; OpenShop supplies the rest. The shops below are filled
// in by position, so a change in field order changes them too.
struct Shop {
    const char* sign;
    Color wall;
    Color trim;
    Roof roof;
    int storeys;
};

constexpr Shop Cafe{"☕", Rgb(0xa5ecd6), Cherry, Roof::Flat, 2};
constexpr Shop Bakery{"🥐", Rgb(0xffe08f), Blue, Roof::Gable, 2};
constexpr Shop Florist{"🌷", Rgb(0xffb9d2), Teal, Roof::Flat, 1};
constexpr std::array<Shop, 5> OtherShops{{
    {"📚", Rgb(0xb5d6ff), Orange, Roof::Flat, 3},
    {"🍕", Rgb(0xffc39e), Leaf, Roof::Eaves, 2},
    {"👗", Rgb(0xd9c4ff), Pink, Roof::Gable, 3},
    {"🎁", Cream, Cherry, Roof::Flat, 2},
    {"🍦", Rgb(0xc8f0a8), Plum, Roof::Gable, 2},
}};

// Gives each shop the same width and Plum as a shared colour. BuildShops spaces its rows 6 apart,
// so a wider ShopWidth would soon close the 0.2 gap between neighbours.
void OpenShop(DecorBuilder& decor, const Shop& shop, const Spot& spot) {
    AddShop(decor, {shop.wall, Plum, shop.trim, shop.roof, shop.storeys, ShopWidth, true}, shop.sign, spot);
}

Prop CoffeeCup() {
    Prop cup;
    cup.Detail(16).Lathe({{0.9f, 0}, {2.1f, 0.3f}, {2.1f, 0.42f}, {0, 0.3f}}, Snow);
    // Each profile starts at the point where the last one ended, such as {1.42, 1.2}, so the red
    // band meets the white without a gap.
    cup.Lathe({{0.7f, 0.3f}, {1.2f, 0.7f}, {1.42f, 1.2f}}, Snow)
        .Lathe({{1.42f, 1.2f}, {1.52f, 1.75f}}, Cherry);
    cup.Lathe({{1.52f, 1.75f}, {1.55f, 2.15f}, {0, 2.1f}}, Snow);
    // Turned 90 degrees to stand upright. The wall is about 1.45 wide at this height and the ring
    // is centred at 1.7, so its inner part sinks into the cup.
    cup.Detail(10).Torus(0.52f, 0.14f, Snow, {{1.7f, 1.35f, 0}, {90, 0, 0}});
    Prop steam;
    steam.Glow().Detail(5).Tube(
        {{0, 0, 0}, {0.18f, 0.3f, 0}, {0, 0.65f, 0}, {-0.14f, 0.95f, 0}, {0, 1.25f, 0}}, 0.1f, White);
    return cup.Add(
        Repeated(steam, {{-0.65f, 0, 0, 0.8f, 2.1f}, {0, 0, 0, 1.1f, 2.1f}, {0.65f, 0, 0, 0.8f, 2.1f}}));
}

Prop CafeTable(Color color) {
    Prop chair;
    // The back is on the positive x side. AddPair below mirrors the chair, so both backs point
    // away from the table.
    chair.Box({0.6f, 0.08f, 0.6f}, color, {0, 0.6f, 0}).Box({0.08f, 0.45f, 0.6f}, color, {0.28f, 1.1f, 0});
    for (const float z : {-0.25f, 0.25f}) {
        chair.Box({0.06f, 0.6f, 0.06f}, Snow, {-0.25f, 0.3f, z})
            .Box({0.06f, 0.9f, 0.06f}, Snow, {0.28f, 0.45f, z});
    }
    Prop table = Parasol(color);
    table.Detail(10).Lathe(
        {{0.35f, 0}, {0.07f, 0.15f}, {0.07f, 0.9f}, {0.7f, 0.95f}, {0.7f, 1.03f}, {0, 1.03f}}, Snow);
    table.Detail(6).Cylinder(0.1f, 0.2f, Gold, {0.35f, 1.13f, -0.2f});
    return table.AddPair(chair, {1.15f, 0, 0});
}

Prop MenuBoard() {
    Prop side;
    // Modelled hanging down from its top edge at y 0, which makes that edge the hinge for the tilt
    // below. The dark quad and the chalk lines each sit 0.01 further forward, or the surfaces
    // would flicker through each other.
    side.Box({0.95f, 1.4f, 0.06f}, Wood, {0, -0.7f, 0}).Quad({0.75f, 1.05f}, Iron, {0, -0.62f, -0.04f});
    for (const float y : {-0.3f, -0.55f, -0.8f}) side.Quad({0.55f + y / 4, 0.07f}, Snow, {0, y, -0.05f});
    // A side of 1.4 tilted by 14 degrees is 1.4 * cos 14 = 1.36 tall, so a hinge at 1.36 puts its
    // foot on the ground. The second side is turned round to lean against the first.
    return Prop().Add(side, {{0, 1.36f, 0}, {14, 0, 0}}).Add(side, {{0, 1.36f, 0}, {14, 180, 0}});
}

Prop TrafficLight() {
    Prop light;
    light.Detail(6)
        .Cylinder(0.09f, 3, Iron, {0, 1.5f, 0})
        .RoundedBox({0.6f, 1.5f, 0.45f}, 0.12f, Iron, {0, 3.6f, 0});
    // Glow comes after the pole and housing, so that it applies to the lamps and not to them. The
    // domes are tipped by -90 degrees to face forward, and their bases start just inside the
    // housing front at -0.225.
    light.Glow().Detail(8).Dome(0.17f, Cherry, {{0, 4.05f, -0.2f}, {-90, 0, 0}});
    return light.Dome(0.17f, Gold, {{0, 3.6f, -0.2f}, {-90, 0, 0}})
        .Dome(0.17f, Leaf, {{0, 3.15f, -0.2f}, {-90, 0, 0}});
}

// Paints from the bottom up: paving first, then the asphalt, then the markings that lie on it.
void Pave(DecorBuilder& decor) {
    constexpr float Road = (NearKerb + FarKerb) / 2;
    decor.Ground(Pavement);
    decor.Paint(Tiles({{-36, 9}, {36, 27}}, {2, 2}, Pavement, Rgb(0xf8d0d8))
                    .Add(Slabs({{-9, 27}, {9, ShopLine}}, {3, 0.75f}, Rgb(0xf0b985), 0.04f))
                    .Add(Slabs({{-36, FarKerb}, {36, 9}}, {1.4f, 0.7f}, Snow))
                    .Add(Tiles({{-36, -14}, {36, NearKerb}}, {3, 3}, Pavement, Rgb(0xf8d0d8)))
                    .Add(Patch({{-300, NearKerb}, {300, FarKerb}}, Asphalt)));
    const MeshBuilder dash = Patch({{-1, -0.1f}, {1, 0.1f}}, Gold);
    // Seven stripes from z 2.9 to 7.75 are about 0.81 apart and 0.44 deep, which keeps the
    // crossing inside both kerbs. The dashes are 2 long at steps of 4, and the first begins at x
    // 3, clear of the stripes that end at 1.3.
    decor.Paint(Repeated(Patch({{-1.3f, -0.22f}, {1.3f, 0.22f}}, Snow),
                         Row({0, NearKerb + 0.5f}, {0, FarKerb - 0.55f}, 7))
                    .Add(Repeated(dash, BothSides(Row({4, Road}, {60, Road}, 15)))));
}

void BuildShops(DecorBuilder& decor) {
    OpenShop(decor, Cafe, {0, ShopLine});
    OpenShop(decor, Bakery, {-6, ShopLine});
    OpenShop(decor, Florist, {6, ShopLine});
    // Raised to 6.95 to stand on top of the café, so the height has to follow if its storeys
    // change.
    decor.Place(CoffeeCup(), {0, ShopLine + 1.8f, 0, 1.1f, 6.95f});
    AddBillboard(decor, {6.2f, ShopLine + 1.5f, 0, 0.92f, 3.95f}, Snow, 1.3f);
    AddPosterBoard(decor, {-6.9f, ShopLine - 3.2f, -8, 0.95f}, Teal);

    // Continues the 6 spacing of the three named shops: x 12, 18, 24 and 30, then the same on the
    // other side.
    Spots plots = BothSides(Row({12, ShopLine}, {30, ShopLine}, 4));
    for (const Spot& spot : BothSides(Row({33, 31, 90}, {33, 13, 90}, 4))) plots.push_back(spot);
    // The side rows break off between z 13 and -2. With half a shop width of 2.9 taken off each
    // end, z 0.9 to 10.1 stays open for the road.
    for (const Spot& spot : BothSides(Row({33, -2, 90}, {33, -8, 90}, 2))) plots.push_back(spot);
    for (const Spot& spot : Row({-30, -14, 180}, {30, -14, 180}, 11)) plots.push_back(spot);
    // Styles repeat in the order in which the plots were added, so inserting a plot changes the
    // look of those after it.
    for (std::size_t i = 0; i < plots.size(); ++i)
        OpenShop(decor, OtherShops[i % OtherShops.size()], plots[i]);
}

}  // namespace

void ShoppingStreet(DecorBuilder& decor) {
    decor.weather.sky.horizon = Rgb(0xf0ecff);
    Pave(decor);
    BuildShops(decor);
    decor.Place(Perch(Plum, Snow), {});

    decor.PlaceAll(CafeTable(Orange), {{-4.4f, 29, 10, 0.9f}, {11.5f, 26, 30}, {-15, 29}});
    decor.PlaceAll(CafeTable(Teal), {{4.2f, 29.5f, -10, 0.9f}, {-11, 24, -30}, {16, 30}});
    decor.Place(MenuBoard(), {-1.5f, 28, -15});
    decor.PlaceAll(PottedTree(Plum), BothSides({{3, 35}, {8.4f, 27.5f}, {9, 35}}));
    decor.PlaceAll(Planter(2.2f, Teal, Gold), BothSides({{9.5f, 15, 90}, {9.5f, 20, 90}}));
    decor.SolidAll(Tree(Rgb(0x7fd66b)), BothSides({{14, 12.5f}, {23, 12.5f}, {22, 27}, {11, -5}, {23, -4}}));
    decor.PlaceAll(Lamp(Plum), BothSides({{8.2f, 23}, {18.5f, 9.6f}, {5, -7}}));
    decor.PlaceAll(Bench(Snow), BothSides({{18.5f, 14}, {16, -7, 180}}));
    // Stands on the kerb strip between z 8.3 and 9, and starts at x 1.95 to leave the crossing
    // free.
    decor.PlaceAll(Bollard(Plum), BothSides(Row({1.95f, 8.55f, 0, 0.8f}, {5.95f, 8.55f, 0, 0.8f}, 3)));
    decor.Place(TrafficLight(), {-8, 8.7f, -30});
    decor.Place(Hydrant(), {8, 8.7f});
    decor.PlaceAll(Bin(Plum), {{10, 11}, {-6, -2}});
    // The lanes at z 6.9 and 3.8 lie 1.55 either side of the road's middle at 5.35. Vehicles in
    // the nearer lane are turned by 180 to drive the other way.
    decor.Solid(Car(Gold), {-11, 6.9f});
    decor.Solid(Car(Cherry), {12, 3.8f, 180});
    decor.Solid(Van(Mint, Snow), {21, 6.9f});
    decor.Solid(Car(Blue), {-21, 3.8f, 180});

    // Trees from x 46 to 94 line the road where it runs on past the side rows of shops at x 33.
    for (const Spot& spot : BothSides(Row({46, 11, 0, 1.3f}, {94, 11, 0, 1.3f}, 5))) {
        decor.Backdrop(FarTree(), spot);
        decor.Backdrop(FarTree(), spot.Then({0, -8.5f}));
    }
    AddSkyline(decor, Rgb(0xb9b4f2));
    AddClouds(decor);
}

}  // namespace Content::Decors
