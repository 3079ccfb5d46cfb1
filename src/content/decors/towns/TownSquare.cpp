/*
 * Builds a round town square with a ring of houses, a clock tower, a fountain and market stalls.
 * TownSquare paves first, then has BuildHouses close the ring around the tower, and lastly sets
 * out the furniture, hills and clouds. The paving is centred on Middle, whereas the ring of houses
 * and the trees have centres of their own, so moving Middle shifts the cobbles alone.
 */
#include "content/decors/Kit.h"
#include "content/decors/towns/Towns.h"

namespace Content::Decors {
namespace {

constexpr Vec2 Middle{0, 15.5f};
constexpr Color Sandstone = Rgb(0xfbe3bb);
constexpr Color Terracotta = Rgb(0xf5b99a);
constexpr Color Brick = Rgb(0xf0785f);
constexpr Color Slate = Rgb(0x6f8fd9);

constexpr std::array<HouseStyle, 5> Houses{{
    {Rgb(0xffc2cf), Slate, Snow, Roof::Gable},
    {Rgb(0xffe08a), Brick, Teal, Roof::Eaves, 2, 6, true},
    {Rgb(0xa9e3f5), Brick, Blue, Roof::Gable, 3},
    {Rgb(0xb9ecc0), Slate, Cherry, Roof::Eaves, 2, 6, true},
    {Rgb(0xffc79b), Brick, Teal, Roof::Gable},
}};

Prop ClockTower() {
    constexpr Color Wall = Rgb(0xf7d9a8);
    Prop tower;
    tower.Box({4.6f, 11, 4.6f}, Wall, {0, 5.5f, 0}).Box({5, 1, 5}, Terracotta, {0, 0.5f, 0});
    for (const float y : {4.4f, 7.3f, 11.1f}) tower.Box({5.1f, 0.35f, 5.1f}, Terracotta, {0, y, 0});
    // The door stands at -2.5, flush with the wider plinth, while the windows and clock sit on the
    // wall itself at -2.3.
    tower.Add(Door(Bark), {{0, 0, -2.5f}, {}, 1.4f}).AddPair(Window({0.7f, 1.3f}), {1, 5.9f, -2.3f});
    tower.Add(ClockFace(), {{0, 9.2f, -2.3f}, {}, 1.6f});
    // The dark arch is 3.3 deep in a block of 3.2, so 0.05 shows at the front and the back and
    // reads as an opening right through.
    tower.Box({3.2f, 2, 3.2f}, Wall, {0, 12.2f, 0}).Extrude(Archway(1.6f, 1.7f), 3.3f, Iron, {0, 11.3f, 0});
    // Hangs at the front face rather than inside, because the block behind the arch is solid.
    tower.Detail(8).Lathe({{0.55f, 0}, {0.35f, 0.3f}, {0.28f, 0.75f}, {0, 0.95f}}, Gold, {0, 11.7f, -1.6f});
    // The flag is added before the detail drops to 4, a setting meant for the roof that follows.
    tower.Add(Flag(1.6f, Cherry), {0, 15.8f, 0}).Detail(4).Faceted();
    // Four segments turn the lathe into a pyramid. Its corners lie on the axes until the turn of
    // 45 degrees lines its sides up with the walls; a radius of 3 then gives a half width of 2.12
    // over walls of 1.6.
    return tower.Lathe({{0, 0}, {3, 0}, {1.4f, 1.1f}, {0, 3}}, Teal, {{0, 13.1f, 0}, {0, 45, 0}});
}

Prop Fountain() {
    constexpr Color Spray = Rgb(0xc4f1ff);
    Prop fountain;
    fountain.Detail(20).Lathe({{3, 0}, {3, 0.55f}, {3.15f, 0.6f}, {3.15f, 0.8f}, {2.7f, 0.8f}, {2.7f, 0.5f}},
                              Snow);
    // Slightly wider than the inner wall at 2.7, so the edge of the water is hidden in the stone.
    fountain.Disc(2.75f, Water, {0, 0.62f, 0}).Detail(12);
    fountain.Lathe({{0.7f, 0.6f}, {0.35f, 1.1f}, {0.35f, 1.6f}, {1.45f, 2.1f}, {1.45f, 2.25f}, {0, 2.2f}},
                   Snow);
    fountain.Disc(1.3f, Water, {0, 2.27f, 0});
    fountain.Lathe({{0.25f, 2.2f}, {0.18f, 2.9f}, {0.7f, 3.2f}, {0, 3.25f}}, Snow);
    fountain.Glow(0.6f).Detail(8).Lathe({{0.1f, 3.2f}, {0.14f, 3.8f}, {0.32f, 4.1f}, {0, 4.35f}}, Spray);
    Prop jet;
    // Runs from the upper basin down to the lower water. The foam disc sits at 0.65, just above
    // the water at 0.62.
    jet.Glow(0.6f).Detail(4).Tube({{0, 2.3f, 1.2f}, {0, 2.4f, 1.6f}, {0, 2, 2}, {0, 0.65f, 2.25f}}, 0.08f,
                                  Spray);
    jet.Detail(7).Disc(0.3f, Snow, {0, 0.65f, 2.25f});
    // With a radius of 0 the ring moves nothing and only turns the jet: eight copies from 22 to
    // 337 degrees, 45 apart.
    return fountain.Add(Repeated(jet, Ring({0, 0}, 0, 22, 337, 8)));
}

Prop MarketStall(Color canvas, Color fruit) {
    Prop stall;
    stall.Box({3, 1, 1.3f}, Wood, {0, 0.5f, 0})
        .Add(Awning(3.4f, canvas), {{0, 3.4f, 0.7f}, {}, {1, 1, 1.3f}});
    stall.AddPair(Prop().Box({0.12f, 3.3f, 0.12f}, Snow), {1.5f, 1.65f, 0.6f}).Detail(6);
    for (const Spot& spot : Row({-1.1f, -0.2f}, {1.1f, -0.2f}, 5)) {
        // Of the five heaps at x -1.1, -0.55, 0, 0.55 and 1.1, the middle one is Gold. Comparing
        // with 0.3 rather than 0 allows for rounding in its position.
        stall.Dome(0.3f, std::abs(spot.x) > 0.3f ? fruit : Gold, {{spot.x, 1, spot.z}, {}, {1, 1.3f, 1.3f}});
    }
    return stall;
}

void Pave(DecorBuilder& decor) {
    decor.Ground(Grass);
    decor.Paint(Oval({0, 10}, {44, 48}, Shade(Sandstone, 0.94f)));
    // Each ring begins where the last one ends, and its width is a whole number of rows: 2.2 to
    // 7.2 holds five of 1, and 14.4 to 32 holds eight of 2.2. Keep to this when changing a radius,
    // or a row no longer fits. The gaps of 0.06 around the innermost band let the darker ground
    // show as joints.
    decor.Paint(Cobbles(Middle, 2.2f, 7.2f, 1, Sandstone)
                    .Add(Cobbles(Middle, 7.2f, 8.4f, 0.6f, Terracotta))
                    .Add(Cobbles(Middle, 8.4f, 13.2f, 1.2f, Sandstone))
                    .Add(Cobbles(Middle, 13.2f, 14.4f, 1.2f, Terracotta))
                    .Add(Cobbles(Middle, 14.4f, 32, 2.2f, Sandstone))
                    .Add(Band(Middle, 1.7f, 2.14f, Terracotta))
                    .Add(Oval(Middle, {1.64f, 1.64f}, Sandstone)));
}

void BuildHouses(DecorBuilder& decor) {
    decor.Solid(ClockTower(), {0, 47});
    // These houses flank the tower and fill the opening that the ring below leaves between 316 and
    // 44 degrees.
    Spots plots = BothSides({{5.6f, 46}, {11.7f, 45, 10}, {17.4f, 42.6f, 28}});
    // Twenty-four houses over 272 degrees are 11.8 degrees apart, which at radius 32 is about 6.6
    // from one to the next.
    for (const Spot& spot : Ring({0, 13}, 32, 44, 316, 24)) plots.push_back(spot);
    for (std::size_t i = 0; i < plots.size(); ++i) decor.Solid(House(Houses[i % Houses.size()]), plots[i]);
}

}  // namespace

void TownSquare(DecorBuilder& decor) {
    Pave(decor);
    BuildHouses(decor);
    decor.Place(Perch(Terracotta, Snow), {});
    decor.Solid(Fountain(), {0, 30.5f});
    AddBillboard(decor, {3.6f, 38, 6, 0.9f}, Teal, 3.2f);
    AddPosterBoard(decor, {-4.6f, 37, -8}, Slate, 2.4f);

    decor.Solid(MarketStall(Cherry, Orange), {-5.8f, 32, -20});
    decor.Solid(MarketStall(Blue, Cherry), {-12, 24, -55});
    decor.Solid(MarketStall(Gold, Leaf), {13, 21, 65});
    decor.SolidAll(Tree(), {{-8.6f, 39}, {11.5f, 34}, {-15, 31}});
    decor.SolidAll(Tree(), Scattered(Ring({0, 10}, 21, 70, 290, 9), 1));
    decor.PlaceAll(Lamp(), BothSides({{7.6f, 24}, {10, 13}, {9, -4}}));
    for (const float side : {-1.0f, 1.0f}) {
        // Strung between two lamps: it starts at the one at {7.6, 24} and ends at 7.6 + 2.4 = 10
        // and 24 - 11 = 13, the next one. Moving those lamps means changing this line.
        decor.Place(Bunting({0, 4.2f, 0}, {2.4f * side, 4.2f, -11}), {7.6f * side, 24});
    }
    decor.PlaceAll(Bench(), BothSides({{9.6f, 17, 90}, {12, 5, 110}, {4, -11, 165}}));
    decor.Place(Bench(), {5.8f, 29.5f, 25});
    decor.PlaceAll(PottedTree(), BothSides({{3.3f, 43}, {9, 20}, {9, 9}}));
    decor.PlaceAll(Planter(1.6f, Brick, Pink), BothSides({{1.9f, 7.1f, -14}, {5.2f, 7.6f, -25}}));
    decor.PlaceAll(Bird(Rgb(0xb9c3e8), Slate),
                   {{-0.5f, 7.9f, 200}, {0.35f, 7.4f, -20}, {-3.4f, 27, 160, 1.3f}});

    AddHills(decor, Grass);
    AddClouds(decor);
}

}  // namespace Content::Decors
