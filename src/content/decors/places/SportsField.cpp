/*
 * Lays out a sports ground: a pitch inside a running track, with stands, equipment and trees round
 * it. SportsField paints the ground first and then places the perch, buildings, equipment and
 * planting. Centre, Pitch and the track radii tie the painted lines to the goals and the
 * grandstand, while many other props repeat the numbers as literals and need changing by hand. The
 * flat shapes rely on later paint covering earlier paint.
 */
#include "content/decors/Kit.h"
#include "content/decors/places/Places.h"
#include "content/decors/places/SportsProps.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

constexpr Color Turf = Rgb(0x84d86a);
constexpr Color Meadow = Rgb(0xa3e27e);
constexpr Color Cinder = Rgb(0xf28a6e);
constexpr Color Court = Rgb(0xbcb8ee);

/// The pitch, with the track round it; its long axis runs along x.
constexpr Vec2 Centre{0, 20};
constexpr Rect Pitch{{-22, 6}, {22, 34}};
constexpr float Straight = 22;  ///< From the centre to where a bend begins.
// Radius of the inner edge of the bends, so the infield reaches x 44 either way and z -2 to 42.
// The origin, with the perch, lies between that edge and the pitch, which starts at z 6.
constexpr float TrackInside = 22;
constexpr float Lane = 1.25f;
constexpr int Lanes = 4;
constexpr float TrackOutside = TrackInside + Lane * Lanes;

/// A flat running-track shape round the centre: straights along x that end in half circles.
MeshBuilder Stadium(float radius, Color color) {
    constexpr int Steps = 16;
    std::vector<Vec2> outline;
    // The second pass negates both coordinates, a half turn, so the outline carries on in the same
    // direction and the gaps between the two arcs become the straights. With radius 27 the shape
    // reaches x 49 and -49.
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
    // The strips along x take the corners and those along z stop short, so nothing overlaps. For
    // the pitch at width 0.2 the first covers z 5.9 to 6.1 and the side strips begin at 6.1. The
    // area's min must be below its max.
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
    // Each shape is a filled one, so this has to run from the outside in: white, then a fill 0.12
    // smaller in radius, at 27, 25.75, 24.5, 23.25 and 22. Five lines bound four lanes, and the
    // last fill is turf for the whole infield.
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
        // Lines needs ordered corners, and the box grows inwards from either goal: -22 to -15 on
        // one side, 15 to 22 on the other.
        markings.Add(Lines({{std::min(goal, goal - 7 * side), 12}, {std::max(goal, goal - 7 * side), 28}}))
            .Add(Lines(
                {{std::min(goal, goal - 2.8f * side), 16.5f}, {std::max(goal, goal - 2.8f * side), 23.5f}}))
            .Add(Oval({goal - 5 * side, 20}, {0.25f, 0.25f}, Snow));
    }
    decor.Paint(markings);
}

void BuildStands(DecorBuilder& decor) {
    // Comes to z -9.5, 2.5 beyond the track's outer edge at -7. The half turn makes the tiers face
    // the field and rise away from it.
    decor.Solid(Grandstand(30, 6), {0, -TrackOutside + Centre.y - 2.5f, 180});
    decor.Solid(GymHall(), {-16.5f, 53});
    decor.Emblem("🏀", {-16.5f, 52.9f, 0, 1.6f, 4.6f});
    decor.Solid(Scoreboard(), {3.2f, 51});
    decor.Emblem("⚽", {5, 50.6f, 0, 1.4f, 11.6f});
    decor.SolidAll(Floodlight(), {{-30, -12, 145}, {30, -12, -145}, {-33, 53, 30}, {33, 53, -30}});
    decor.Solid(House({Rgb(0xffd9a8), HomeTeam, Cherry, Roof::Flat, 1, 9}), {57, 18, 90});
    decor.Solid(SchoolBus(Gold), {52, -10, 60});
    decor.Place(BikeRack(6, {Cherry, Teal, HomeTeam}), {48, 34, 100});
}

void FurnishField(DecorBuilder& decor) {
    // The net slopes towards the goal's local +z, which yaw 90 turns to +x, out of the pitch; -90
    // does the same at the other end.
    decor.Solid(Goal(), {Pitch.max.x, Centre.y, 90});
    decor.Solid(Goal(), {Pitch.min.x, Centre.y, -90});
    decor.PlaceAll(Flag(1.6f, Gold), {{-22, 6}, {22, 6}, {-22, 34}, {22, 34}});
    decor.SolidAll(Dugout(), {{-12.5f, 37}, {12.5f, 37}});
    // Half a unit outside each end of the court that Pave paints from x -43 to -28.
    decor.SolidAll(BasketballHoop(HomeTeam), {{-43.5f, 20, -90}, {-27.5f, 20, 90}});
    decor.PlaceAll(Ball(Orange), {{-33, 17}, {-37.5f, 24}});
    decor.PlaceAll(Ball(Snow), {{4.5f, 36}, {-16, 30}, {16.5f, 22.5f}});
    decor.PlaceAll(TrainingCone(), Row({9, 4.2f}, {18, 4.2f}, 4));
    decor.PlaceAll(BallCart(), {{-11, 2, 30}, {11.5f, 1.5f, -20}});
    decor.PlaceAll(TrainingCone(), Row({-18, 4.2f}, {-8.5f, 4.2f}, 4));
    decor.PlaceAll(Hurdle(), Row({-14, 42.6f, 180}, {14, 42.6f, 180}, 5));
    decor.PlaceAll(Hurdle(), Row({-10, -3.3f}, {10, -3.3f}, 4));
    decor.Solid(HighJump(), {34, 31, -150});
    decor.PlaceAll(Bench(HomeTeam), {{-36, 10.5f}, {-36, 29.5f, 180}});
    decor.PlaceAll(Bin(HomeTeam), {{-27, 8}, {25, -8}});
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
    decor.Place(Perch(Snow, HomeTeam), {});
    BuildStands(decor);
    FurnishField(decor);
    Plant(decor);
}

}  // namespace Content::Decors
