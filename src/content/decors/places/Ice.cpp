/*
 * Builds a snowy lake scene by feeding painted ground, props and houses to the DecorBuilder it is
 * given. Ice sets sky and light, then Freeze paints the flat layers, DressTheShore places the
 * small props and BuildVillage adds houses, pines and backdrop. The steps pass nothing to each
 * other; they agree through Lake, LakeRadii and literal coordinates, so moving the lake means
 * checking those literals too. Ground shapes overlap, so the order of the Paint calls matters.
 */
#include "content/decors/Kit.h"
#include "content/decors/places/Places.h"
#include "content/decors/places/WinterProps.h"
#include "engine/math/RandomSource.h"

namespace Content::Decors {
namespace {

/// The frozen lake holds both stages.
constexpr Vec2 Lake{0, 33};
// Half-axes along x and z, as the y of these Vec2s is ground z. The ice runs from x -26 to 26 and
// z 4 to 62, which leaves the origin, where the perch stands, just off the near shore.
constexpr Vec2 LakeRadii{26, 29};

// Cool tints throughout, so that people stand out from the snow.
constexpr Color Powder = Rgb(0xe4eefa);
constexpr Color Hollow = Rgb(0xcadcf2);
constexpr Color IceColor = Rgb(0xa9d9f4);
constexpr Color Scratches = Rgb(0xcdedfc);
constexpr Color DeepIce = Rgb(0x8cc7ec);
constexpr Color Rock = Rgb(0x8d97c4);

constexpr std::array<HouseStyle, 4> Chalets{{
    {Timber, Drift, Cherry, Roof::Gable, 2, 8},
    {Shade(Timber, 1.15f), Drift, Teal, Roof::Gable, 2, 7},
    {Cream, Drift, Blue, Roof::Gable, 2, 7.5f},
    {Shade(Timber, 0.9f), Drift, Gold, Roof::Gable, 2, 8, true},
}};

/// Round the lake, `margin` out from its shore, facing its middle.
Spots LakeShore(float margin, float firstBearing, float lastBearing, int count) {
    // The unit ring is negated and stretched to an ellipse, so a margin of 2.6 puts spots on
    // half-axes 28.6 and 31.6. Mirroring through the centre swaps sides, hence the half turn on
    // the yaw. Only position and yaw are passed on; a scale from the ring is dropped.
    Spots spots;
    for (const Spot& spot : Ring({0, 0}, 1, firstBearing, lastBearing, count)) {
        spots.push_back({Lake.x - spot.x * (LakeRadii.x + margin), Lake.y - spot.z * (LakeRadii.y + margin),
                         spot.yaw + 180});
    }
    return spots;
}

void Freeze(DecorBuilder& decor) {
    decor.Ground(Powder);
    MeshBuilder drifts;
    // This ring crosses the lake: (0, 58) is inside the far shore at z 62. Painting the drifts
    // first lets the ice cover those. The yaw only picks the tint here, as the ovals are not
    // turned.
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
        // The stretch is about the origin, so it moves the centres as well: x 1.5 becomes 1.95.
        // Centres near x 0 keep that shift small.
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
    // Each outer string starts at a flag, at x 10 or -10, and runs 16 further out to x 26 or -26;
    // the middle string joins the two flags.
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
    // Styles repeat every four plots, so plot 4 looks like plot 0, and inserting a plot restyles
    // those after it.
    for (std::size_t i = 0; i < plots.size(); ++i) decor.Solid(House(Chalets[i % Chalets.size()]), plots[i]);
    // Clear of the dressed pine straight across the lake.
    decor.SolidAll(SnowyPine(), Scattered(LakeShore(11, 20, 150, 9), 2.5f));
    decor.SolidAll(SnowyPine(), Scattered(LakeShore(11, 210, 340, 9), 2.5f));
    decor.SolidAll(
        SnowyPine(Shade(Needles, 0.9f)),
        {{-9, 84, 0, 1.4f}, {9, 86, 0, 1.5f}, {-34, -14, 0, 1.3f}, {35, -12, 0, 1.4f}, {0, -26, 0, 1.6f}});
    RandomSource random(11);
    // The count grows with the distance, 68 pines at 62 and 104 at 95, so both rings have a
    // spacing near 5.7.
    for (const float distance : {62.0f, 95.0f}) {
        for (const Spot& spot :
             Scattered(Ring({0, 0}, distance, 0.0f, 357.0f, static_cast<int>(distance * 1.1f)), 4)) {
            // Keeps a strip 28 wide open on the lake's side. The skip comes before the random
            // draw, so changing it also shifts the tints of later pines.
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
