#include "content/decors/Kit.h"
#include "content/decors/places/Places.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

/// The frozen lake holds both stages.
constexpr Vec2 Lake{0, 33};
constexpr Vec2 LakeRadii{26, 29};

// Cool tints throughout, so that people stand out from the snow.
constexpr Color Powder = Rgb(0xe4eefa);
constexpr Color Drift = Rgb(0xf4f8ff);
constexpr Color Hollow = Rgb(0xcadcf2);
constexpr Color IceColor = Rgb(0xa9d9f4);
constexpr Color Scratches = Rgb(0xcdedfc);
constexpr Color DeepIce = Rgb(0x8cc7ec);
constexpr Color Needles = Rgb(0x2f9c7a);
constexpr Color Timber = Rgb(0xc9804e);
constexpr Color Rock = Rgb(0x8d97c4);
constexpr std::array Brights{Cherry, Gold, Blue, Pink, Orange, Lilac};

constexpr std::array<HouseStyle, 4> Chalets{{
    {Timber, Drift, Cherry, Roof::Gable, 2, 8},
    {Shade(Timber, 1.15f), Drift, Teal, Roof::Gable, 2, 7},
    {Cream, Drift, Blue, Roof::Gable, 2, 7.5f},
    {Shade(Timber, 0.9f), Drift, Gold, Roof::Gable, 2, 8, true},
}};

/// Round the lake, `margin` out from its shore, facing its middle.
Spots LakeShore(float margin, float firstBearing, float lastBearing, int count) {
    Spots spots;
    for (const Spot& spot : Ring({0, 0}, 1, firstBearing, lastBearing, count)) {
        spots.push_back({Lake.x - spot.x * (LakeRadii.x + margin), Lake.y - spot.z * (LakeRadii.y + margin),
                         spot.yaw + 180});
    }
    return spots;
}

Prop SnowyPine(Color needles = Needles) {
    Prop pine = Pine(needles);
    pine.Detail(8)
        .Cone(0.77f, 1.05f, Drift, {0, 3.1f, 0})
        .Cone(0.6f, 0.95f, Drift, {0, 4.3f, 0})
        .Cone(0.47f, 0.95f, Drift, {0, 5.55f, 0});
    return pine;
}

Prop Snowman(Color scarf) {
    Prop snowman;
    snowman.Detail(12)
        .Sphere(0.58f, Drift, {0, 0.5f, 0})
        .Sphere(0.42f, Drift, {0, 1.28f, 0})
        .Sphere(0.31f, Drift, {0, 1.9f, 0});
    snowman.Detail(6).Cone(0.07f, 0.4f, Orange, {{0, 1.88f, -0.45f}, {-90, 0, 0}});
    snowman.AddPair(Prop().Detail(5).Sphere(0.045f, Iron, {0.11f, 1.99f, -0.27f}));
    for (const float y : {1.1f, 1.3f, 1.5f})
        snowman.Detail(5).Sphere(0.05f, Iron, {0, y, -0.42f + (y - 1.3f) * 0.2f});
    snowman.Detail(12)
        .Torus(0.3f, 0.08f, scarf, {0, 1.62f, 0})
        .Box({0.16f, 0.45f, 0.06f}, scarf, {0.2f, 1.4f, -0.3f});
    snowman.Cylinder(0.3f, 0.06f, Iron, {0, 2.15f, 0}).Cylinder(0.2f, 0.4f, Iron, {0, 2.35f, 0});
    snowman.Cylinder(0.205f, 0.08f, scarf, {0, 2.22f, 0});
    return snowman.Detail(4).AddPair(
        Prop().Detail(4).Rod({0.38f, 1.35f, 0}, {0.95f, 1.75f, 0}, 0.035f, Bark));
}

/// A pine dressed for the holidays: the landmark behind the far stage.
Prop FestiveTree() {
    Prop tree;
    tree.Add(Pine(Shade(Needles, 1.05f)), {Origin, {}, 3});
    tree.Glow(0.5f).Detail(8);
    RandomSource random(3);
    for (int i = 0; i < 26; ++i) {
        const float height = random.Float(3.5f, 16);
        const float radius = (18.5f - height) * 0.36f;
        const Spot bauble = Around(random.Float(-80, 80), radius);
        tree.Sphere(0.38f, Brights[i % Brights.size()], {bauble.x, height, -std::abs(bauble.z)});
    }
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = Pi * i / 5;
        const float reach = i % 2 ? 0.55f : 1.3f;
        star.emplace_back(reach * std::sin(angle), reach * std::cos(angle));
    }
    tree.Glow(0.9f).Extrude(star, 0.3f, Gold, {0, 19, 0});
    tree.Glow(0);
    for (const Spot& gift : Ring({0, 0}, 3.2f, -60, 60, 4)) {
        tree.RoundedBox({1.1f, 0.9f, 1.1f}, 0.06f, Brights[static_cast<int>(gift.yaw + 60) / 40 % 6],
                        {{gift.x, 0.45f, -std::abs(gift.z)}, {0, gift.yaw, 0}});
    }
    return tree;
}

/// With its seat to -z, for skaters lacing up.
Prop SkatersBench() {
    Prop bench = Bench(Cherry);
    bench.Detail(6);
    for (const float x : {-0.6f, 0.5f}) {
        bench.Box({0.16f, 0.12f, 0.34f}, Snow, {x, 0.69f, -0.05f})
            .Box({0.04f, 0.03f, 0.38f}, Iron, {x, 0.64f, -0.05f});
    }
    return bench.Box({2.3f, 0.06f, 0.3f}, Drift, {0, 0.68f, 0.14f});
}

Prop Sled(Color paint) {
    Prop sled;
    sled.Box({0.6f, 0.1f, 1.4f}, paint, {0, 0.35f, 0});
    sled.AddPair(Prop().Detail(5).Tube(
        {{0.3f, 0.3f, 0.7f}, {0.3f, 0.05f, 0.5f}, {0.3f, 0.05f, -0.7f}, {0.3f, 0.25f, -0.9f}}, 0.035f, Iron));
    return sled.Box({0.5f, 0.4f, 0.4f}, Gold, {0, 0.6f, 0.2f})
        .Box({0.52f, 0.06f, 0.42f}, Cherry, {0, 0.6f, 0.2f});
}

Prop Skis(Color paint) {
    Prop skis;
    skis.AddPair(Prop().Box({0.12f, 1.9f, 0.04f}, paint, {{0.12f, 0.9f, 0}, {-6, 0, 4}}));
    return skis.AddPair(Prop().Detail(4).Rod({0.4f, 0, 0.1f}, {0.5f, 1.3f, 0.2f}, 0.025f, Iron));
}

Prop Woodpile() {
    Prop pile;
    pile.Detail(7);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            pile.Cylinder(0.2f, 1.6f, i % 2 ? Bark : Timber,
                          {{(i - 1.5f + row * 0.5f) * 0.4f, 0.2f + row * 0.34f, 0}, {90, 0, 0}});
        }
    }
    return pile.Box({1.7f, 0.12f, 1.7f}, Drift, {0, 1.05f, 0});
}

/// A hut that sells hot drinks, with its counter to -z.
Prop DrinksHut() {
    Prop hut;
    hut.Box({3.2f, 2.6f, 2.6f}, Timber, {0, 1.3f, 1.3f}).Box({3.4f, 0.16f, 0.5f}, Drift, {0, 1.15f, -0.1f});
    hut.Glow(0.4f).Quad({2.4f, 1}, Rgb(0xffe6a3), {0, 1.8f, -0.01f}).Glow(0);
    hut.Add(PitchedRoof({3.2f, 1.4f, 2.6f}, Timber, Drift), {0, 2.6f, 1.3f});
    return hut.Add(Awning(3.4f, Cherry), {0, 2.5f, 0});
}

/// Its mouth to -z.
Prop HockeyGoal() {
    Prop goal;
    goal.Detail(6);
    for (const float x : {-0.9f, 0.9f}) {
        goal.Rod({x, 0, 0}, {x, 1.2f, 0}, 0.05f, Cherry).Rod({x, 0, 0}, {x * 0.8f, 0, 0.9f}, 0.04f, Cherry);
        goal.Rod({x, 1.2f, 0}, {x * 0.8f, 0, 0.9f}, 0.03f, Snow);
    }
    goal.Rod({-0.9f, 1.2f, 0}, {0.9f, 1.2f, 0}, 0.05f, Cherry);
    goal.Extrude({{0, 0}, {0.9f, 0}, {0, 1.2f}}, 1.5f, Shade(Drift, 0.97f),
                 {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}});
    return goal;
}

void Freeze(DecorBuilder& decor) {
    decor.Ground(Powder);
    MeshBuilder drifts;
    for (const Spot& spot : Scattered(Ring({0, 0}, 58, 0, 350, 36), 14)) {
        drifts.Add(Oval({spot.x, spot.z}, {7 * spot.scale, 3 * spot.scale}, spot.yaw > 180 ? Drift : Hollow));
    }
    for (const Spot& spot : Scattered(Ring({0, 0}, 16, 100, 260, 6), 3))
        drifts.Add(Oval({spot.x, spot.z}, {3, 1.5f}, Drift));
    decor.Paint(drifts);
    decor.Paint(Patch({{-1.6f, -40}, {1.6f, -1.5f}}, Hollow));
    decor.Paint(Oval(Lake, LakeRadii + 1.4f, Hollow));
    decor.Paint(Oval(Lake, LakeRadii, IceColor));
    decor.Paint(Oval(Lake + Vec2(2, 7), LakeRadii * 0.55f, Shade(IceColor, 0.96f)));

    MeshBuilder marks;
    for (const auto& [center, radius] :
         {std::pair{Vec2(0, 16), 8.5f}, std::pair{Vec2(-1, 30), 15.0f}, std::pair{Vec2(1.5f, 48), 11.0f}}) {
        marks.Add(Band(center, radius, radius + 0.12f, Scratches), {Origin, {}, {1.3f, 1, 1}});
        marks.Add(Band(center, radius - 1.6f, radius - 1.52f, Scratches), {Origin, {}, {1.25f, 1, 1}});
    }
    for (const Spot& spot : Scattered(Row({-18, 57}, {18, 57}, 5), 2))
        marks.Add(Oval({spot.x, spot.z}, {2.5f, 0.7f}, DeepIce));
    decor.Paint(marks);
}

void DressTheShore(DecorBuilder& decor) {
    Prop bank;
    bank.Detail(9).Dome(1, Drift, {Origin, {}, {1.6f, 0.45f, 1}});
    decor.PlaceAll(bank, Scattered(LakeShore(0.6f, 0, 359, 46), 0.4f));
    decor.PlaceAll(SkatersBench(), LakeShore(2.6f, 140, 170, 2));
    decor.PlaceAll(SkatersBench(), LakeShore(2.6f, 190, 220, 2));
    decor.PlaceAll(SkatersBench(), LakeShore(2.6f, 95, 110, 2));
    decor.PlaceAll(SkatersBench(), LakeShore(2.6f, 250, 265, 2));
    decor.PlaceAll(Lamp(Iron), LakeShore(3.8f, 60, 300, 12));
    decor.PlaceAll(Snowman(Cherry), {{-11, 4, -30}, {20, 60, 200}});
    decor.PlaceAll(Snowman(Teal), {{12.5f, 6, 35, 1.1f}, {-24, 58, 150, 1.2f}});
    decor.PlaceAll(Snowman(Gold), {{-2.5f, -9, 180, 0.9f}, {30, 28, -80, 1.2f}});
    decor.PlaceAll(Sled(Cherry), {{10, 1, 20}, {-28, 36, 80}});
    decor.PlaceAll(Sled(Blue), {{-13, 8.5f, -50}, {3, -10, 160}});
    decor.PlaceAll(Skis(Orange), {Around(-66, 15.5f), {31, 42, -100}});
    decor.PlaceAll(Skis(Lilac), {Around(-63, 15.8f)});
    decor.PlaceAll(Woodpile(), {{16.5f, -4, 200}, {-34, 20, 100}});
    const Spot stall = Around(-78, 16);
    decor.Solid(DrinksHut(), stall);
    decor.Emblem("☕", stall.Then({0, -0.4f, 0, 1.1f, 3.55f}));
    for (const float side : {-1.0f, 1.0f})
        decor.Place(Bunting({0, 4.2f, 0}, {side * 16, 4.2f, 0}), {side * 10, 66, 0});
    decor.PlaceAll(Flag(5, Cherry), {{-10, 66}, {10, 66}});
    decor.Place(Bunting({-10, 4.6f, 0}, {10, 4.6f, 0}), {0, 66});
    decor.PlaceAll(HockeyGoal(), {{-19, 30, -90}, {19, 31, 90}});
    decor.SolidAll(SnowyPine(), {Around(130, 15, 1.1f), Around(228, 14)});
    decor.PlaceAll(Snowman(Lilac), {Around(150, 10)});
    decor.PlaceAll(Woodpile(), {Around(206, 11)});
}

void BuildVillage(DecorBuilder& decor) {
    decor.Solid(FestiveTree(), {0, 74});
    const Spots plots{{-20, 80, -20},  {21, 82, 25},      {-35, 68, -45},   {37, 66, 50},   {-44, 44, -75},
                      {45, 40, 80},    {-42, 12, -100},   {42, 14, 105},    {-30, -4, -95}, {31, -2, 95},
                      {-24, -14, 200}, {-6.5f, -20, 180}, {6.5f, -21, 180}, {24, -14, 160}};
    for (std::size_t i = 0; i < plots.size(); ++i) decor.Solid(House(Chalets[i % Chalets.size()]), plots[i]);
    // Clear of the dressed pine straight across the lake.
    decor.SolidAll(SnowyPine(), Scattered(LakeShore(11, 20, 150, 9), 2.5f));
    decor.SolidAll(SnowyPine(), Scattered(LakeShore(11, 210, 340, 9), 2.5f));
    decor.SolidAll(
        SnowyPine(Shade(Needles, 0.9f)),
        {{-9, 84, 0, 1.4f}, {9, 86, 0, 1.5f}, {-34, -14, 0, 1.3f}, {35, -12, 0, 1.4f}, {0, -26, 0, 1.6f}});
    RandomSource random(11);
    for (const float distance : {62.0f, 95.0f}) {
        for (const Spot& spot :
             Scattered(Ring({0, 0}, distance, 0, 357, static_cast<int>(distance * 1.1f)), 4)) {
            if (std::abs(spot.x) < 14 && spot.z > 0) continue;
            decor.Backdrop(SnowyPine(Shade(Needles, random.Float(0.85f, 1.1f))),
                           {spot.x, spot.z, 0, spot.scale * 1.6f});
        }
    }
    AddMountains(decor, Rock, Drift);
    AddClouds(decor);
}

}  // namespace

void Ice(DecorBuilder& decor) {
    decor.weather.sky.zenith = Rgb(0x5c9ff2);
    decor.weather.sky.horizon = Rgb(0xe1eeff);
    decor.weather.lighting.skyFill = {0.7f, 0.76f, 0.92f};
    Freeze(decor);
    decor.Place(Perch(Timber, Drift), {});
    DressTheShore(decor);
    BuildVillage(decor);
}

}  // namespace Content::Decors
