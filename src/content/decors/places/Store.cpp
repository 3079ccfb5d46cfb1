#include "content/decors/Kit.h"
#include "content/decors/places/Places.h"
#include "content/decors/places/Supermarket.h"

namespace Content::Decors {
namespace {

constexpr float StoreLine = 40;
constexpr float BayWidth = 2.8f;
constexpr float BayLength = 5;
constexpr int BaysInRow = 10;
constexpr std::array BayRows{24.0f, 6.0f, -12.0f};
constexpr float RearBays = -21;
constexpr Color Tarmac = Rgb(0x9aa0cf);
constexpr Color Forecourt = Rgb(0xfde7d2);

/// Bays `BayLength` long along z, from the spot to the right.
MeshBuilder ParkingBays(const Spot& first, int count) {
    const MeshBuilder line = Patch({{-0.07f, 0}, {0.07f, BayLength}}, Snow);
    MeshBuilder bays;
    for (int i = 0; i <= count; ++i) bays.Add(line, first.Then({BayWidth * i, 0}).ToPlacement());
    return bays;
}

/// The middle of a bay on the right-hand car park: `row` counts from the store; cars in even rows head away
/// from it.
Spot Bay(int row, int bay) {
    const float z = BayRows[row / 2] - BayLength * (row % 2) + BayLength / 2;
    return {13 + BayWidth * (bay + 0.5f), z, row % 2 ? 90.0f : -90.0f};
}

void Surface(DecorBuilder& decor) {
    decor.Ground(Lime);
    decor.Paint(Patch({{-60, -40}, {60, StoreLine + 22}}, Shade(Forecourt, 0.93f)));
    decor.Paint(
        Patch({{-45, -28}, {-9.5f, StoreLine - 2}}, Tarmac)
            .Add(Patch({{9.5f, -28}, {45, StoreLine - 2}}, Tarmac))
            .Add(Patch({{-9.5f, -28}, {9.5f, -5}}, Tarmac))
            .Add(Tiles({{-9, -4.5f}, {9, StoreLine}}, {1.5f, 1.5f}, Forecourt, Shade(Forecourt, 0.95f))));
    decor.Paint(Tiles({{-2.25f, 26}, {2.25f, StoreLine}}, {1.5f, 1.5f}, Rgb(0xffc2b8), Rgb(0xffd3c4)));
    MeshBuilder marks;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : BayRows) {
            marks.Add(ParkingBays({side * 27 - 14, z}, BaysInRow));
            marks.Add(ParkingBays({side * 27 - 14, z - BayLength}, BaysInRow));
        }
    }
    marks.Add(ParkingBays({-8.4f, RearBays}, 6)).Add(ParkingBays({-8.4f, RearBays - BayLength}, 6));
    decor.Paint(marks);
}

void BuildParade(DecorBuilder& decor) {
    constexpr std::array<std::pair<const char*, Color>, 6> Shops{{
        {"🥖", Rgb(0xffe2a0)},
        {"💐", Rgb(0xffc6dc)},
        {"☕", Rgb(0xb8ecd9)},
        {"✂️", Rgb(0xcdd8ff)},
        {"🍕", Rgb(0xffcfb0)},
        {"💊", Rgb(0xd6f5c0)},
    }};
    Spots plots = BothSides(Row({50, 30, 90}, {50, -20, 90}, 6));
    for (const Spot& spot : Row({-30, -36, 180}, {30, -36, 180}, 8)) plots.push_back(spot);
    for (std::size_t i = 0; i < plots.size(); ++i) {
        const auto& [sign, wall] = Shops[i % Shops.size()];
        const Color trim = std::array{Teal, Brand, Blue, Orange}[i % 4];
        AddShop(decor, {wall, Shade(wall, 0.7f), trim, Roof::Flat, 2, 7.5f, true}, sign, plots[i]);
    }
}

}  // namespace

void Store(DecorBuilder& decor) {
    decor.weather.sky.horizon = Rgb(0xe6f4ff);
    Surface(decor);
    BuildParade(decor);
    decor.Solid(Supermarket(), {0, StoreLine});
    AddSupermarketSign(decor, {0, StoreLine});
    decor.Place(Perch(Brand, Snow), {});

    decor.PlaceAll(VendingMachine(Blue), {{10.4f, StoreLine - 0.5f}, {11.8f, StoreLine - 0.5f}});
    decor.Place(VendingMachine(Cherry), {13.2f, StoreLine - 0.5f});
    decor.PlaceAll(Bin(Brand), BothSides({{5, StoreLine - 3.5f}}));
    decor.PlaceAll(Bin(Leaf), {{-11, StoreLine - 0.6f}, {-12, StoreLine - 0.6f}});
    decor.Place(Bin(Blue), {-13, StoreLine - 0.6f});
    decor.Place(TrolleyShelter(Brand), {-12, 26, 90});
    decor.Place(TrolleyShelter(Blue), {12.5f, StoreLine - 5});
    decor.Place(TrolleyShelter(Brand), {-3, -9.5f, 180});
    decor.PlaceAll(Trolley(Brand), {{-6.5f, 31, 30}, {10, 17, -60}, {-12, -4, 150}});
    const Spot van{-19.5f, StoreLine + 5};
    decor.Solid(Van(Snow, Brand), van);
    decor.Emblem("📦", van.Then({0.6f, -1.05f, 0, 1.3f, 2.1f}));
    decor.PlaceAll(Pallet(), {{-17.5f, StoreLine + 1.2f}, {-18.6f, StoreLine, 30}});

    constexpr std::array Paints{Gold, Teal, Cherry, Snow, Blue, Orange, Mint, Lilac};
    Spots parked;
    for (int row = 0; row < 6; ++row) {
        for (int bay = 0; bay < BaysInRow; ++bay) {
            if ((row * 7 + bay * 3) % 5 < 3) parked.push_back(Bay(row, bay));
        }
    }
    parked = BothSides(parked);
    for (std::size_t i = 0; i < parked.size(); ++i) decor.Solid(Car(Paints[i % Paints.size()]), parked[i]);
    const Spots front = Row({-7, RearBays + BayLength / 2, 90}, {7, RearBays + BayLength / 2, 90}, 6);
    const Spots back = Row({-7, RearBays - BayLength / 2, -90}, {7, RearBays - BayLength / 2, -90}, 6);
    decor.SolidAll(Car(Pink), {front[0], front[3], back[5]});
    decor.SolidAll(Car(Teal), {front[2], back[1]});
    decor.SolidAll(Car(Gold), {front[5], back[3]});
    decor.PlaceAll(Bench(Snow), BothSides({{8.3f, 15, 90}, {8.3f, 33, 90}}));
    const Prop tallLamp = Prop().Add(Lamp(Iron), {Origin, {}, 1.4f});
    decor.PlaceAll(tallLamp, BothSides({{11, 31}, {11, 14}, {11, -3}, {27, 15}, {27, -3}}));
    decor.SolidAll(Tree(), BothSides({{47, 34}, {47, 4}, {47, -26}, {14, -30}, {30, -30}}));
    decor.PlaceAll(Planter(3, Brand, Gold), BothSides({{8.4f, 21, 90}, {8.4f, 8, 90}}));
    decor.PlaceAll(Bush(), BothSides({{8.6f, 27}, {8.6f, 11.5f}, {8.6f, 3}}));
    decor.PlaceAll(Bollard(Brand), BothSides(Row({3.2f, -4.2f}, {8.2f, -4.2f}, 3)));
    decor.PlaceAll(Bird(Stone, Iron), {{-2.4f, 7.6f, 40}, {3.2f, 31.5f, -60}});

    AddSkyline(decor, Rgb(0xb6c8f5));
    AddClouds(decor);
}

}  // namespace Content::Decors
