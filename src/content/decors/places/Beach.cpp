/*
 * Sets out a seaside around the player's perch at the origin, with the sea ahead along +z and the
 * promenade behind. Beach first sets the sky, then has Shoreline lay the ground from sand to open
 * sea, and the later steps stand the pier, the beach props, the boats and the seafront on it. The
 * positions are literal coordinates that depend on one another: the huts leave gaps for the pier
 * and kiosks, and the emblems repeat the kiosks' spots. Small flat things are gathered into one
 * mesh before they are painted.
 */
#include "content/decors/Kit.h"
#include "content/decors/places/BeachProps.h"
#include "content/decors/places/Places.h"
#include "content/effects/Flourishes.h"

namespace Content::Decors {
namespace {

/// Where the water starts: just behind the far stage, so that its people stand at the water's edge.
constexpr float Shore = 58;
constexpr float PierX = -16;
constexpr float PierEnd = 112;
// PierSpan centres planks 0.3 thick on PierDeck, so their upper face is half of that higher, at
// 1.75. Whatever stands on the pier takes this as its y.
constexpr float PierTop = PierDeck + 0.15f;

constexpr Color Sand = Rgb(0xffe2a6);
constexpr Color Shallows = Rgb(0x5fe0dc);
constexpr Color Sea = Rgb(0x2fa9ec);
constexpr Color Foam = Rgb(0xf2feff);
constexpr std::array Brights{Cherry, Gold, Teal, Pink, Blue, Orange, Lilac, Mint};

// Paints from the bottom layer up: sand, wet sand, shallows, foam, then the deeper sea and its
// crests. The order of the Paint calls matters, because the shapes overlap and the later ones are
// meant to show on top.
void Shoreline(DecorBuilder& decor) {
    decor.Ground(Sand);
    // Thin enough that a few sides pass for an oval.
    const MeshBuilder ripple =
        MeshBuilder().Detail(6).Disc(1, Shade(Sand, 0.94f), {Origin, {}, {1.7f, 1, 0.09f}});
    MeshBuilder ripples;
    // The last row is at z = 45, just short of the wet sand that starts at 47.
    for (float z = -4; z < 46; z += 3.5f) {
        // The random yaw is left out on purpose of the placement, so ripples stay parallel to the
        // shore; the random scale stretches them along x alone.
        for (const Spot& spot : Scattered(Row({-70, z}, {70, z}, 34), 2.5f))
            ripples.Add(ripple, {{spot.x, 0, spot.z}, {}, {spot.scale, 1, 1}});
    }
    decor.Paint(ripples.Add(Patch({{-700, 47}, {700, Shore}}, WetSand)));
    decor.Paint(Footprints({1.5f, 6}, {-2.5f, 57}).Add(Footprints({-28, 46}, {-9, 57})));
    // Two pools: a wet rim 0.35 wider all round goes down first, and the water covers its middle.
    for (const auto& [center, radii] :
         {std::pair{Vec2(-7.5f, 36), Vec2(3.2f, 1.3f)}, std::pair{Vec2(10.5f, 45), Vec2(4, 1.5f)}}) {
        decor.Paint(Oval(center, radii + 0.35f, WetSand));
        decor.Paint(Oval(center, radii, Shallows));
    }
    // Runs out to the horizon under the deeper sea, which covers it from z = 74 on, so the
    // shallows show as a strip 16 deep.
    decor.Paint(Patch({{-700, Shore}, {700, 700}}, Shallows));

    // Lapping waves: each leaves a crescent of foam on the wet sand.
    MeshBuilder foam;
    MeshBuilder water;
    for (const Spot& spot : Scattered(Row({-150, Shore}, {150, Shore}, 34), 1.5f)) {
        // The foam is a little larger than the water and lies 0.4 nearer to the player. At its
        // middle it reaches z = 55.8 and the water 56.3, which leaves half a unit of foam in
        // sight. Just x and scale come from the scattered spots, so the waves keep to one line.
        foam.Add(Oval({spot.x, Shore - 0.6f}, {5.5f * spot.scale, 1.6f}, Foam));
        water.Add(Oval({spot.x, Shore - 0.2f}, {5.3f * spot.scale, 1.5f}, Shallows));
    }
    decor.Paint(foam);
    decor.Paint(water);
    decor.Paint(Patch({{-700, Shore + 16}, {700, 700}}, Sea));

    const MeshBuilder crest = MeshBuilder().Detail(8).Disc(1, Foam);
    MeshBuilder crests;
    // Width, scatter and crest size all grow with z, so that far rows fill the same angle of view
    // as near ones and still read as waves. The nearest row, at 64, moves by at most 5.3 and so
    // stays beyond Shore. The count varies from 16 to 18, which also varies the seed in Scattered.
    for (const float z : {Shore + 6, Shore + 11, Shore + 24, Shore + 40, Shore + 65, Shore + 110}) {
        const Spots spots =
            Scattered(Row({-z * 1.4f, z}, {z * 1.4f, z}, 14 + static_cast<int>(z) % 5), z / 12);
        for (const Spot& spot : spots) crests.Add(crest, {{spot.x, 0, spot.z}, {}, {z / 24, 1, z / 260}});
    }
    decor.Paint(crests);

    MeshBuilder towels;
    const Spots spots{{-12, 10, 20}, {-15, 16, -10}, {-10.5f, 24, 15}, {12.5f, 7, -15}, {10.5f, 15, 10},
                      {13, 25, 25},  {-22, 40, 0},   {24, 42, 20},     {-9, -4, 90},    {9, -3.5f, 80}};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Every third towel, starting with the first, is striped with gold instead of white.
        towels.Add(Towel(Brights[i % Brights.size()], i % 3 ? Snow : Gold), spots[i].ToPlacement());
    }
    decor.Paint(towels);
    decor.Paint(Slabs({{-70, -14}, {70, -8}}, {3.2f, 0.55f}, Driftwood, 0.05f));
}

void BuildPier(DecorBuilder& decor) {
    constexpr float Start = -8;
    const float length = PierEnd - Start;
    // PierSpan is centred on its origin, so it is placed at the middle: 120 long at z = 52 covers
    // -8 to 112.
    decor.Place(PierSpan(length), {PierX, Start + length / 2});
    // Eight lamps from 14 to 98 stand 12 apart, just outside the rails, which run 2 from the
    // pier's middle.
    decor.PlaceAll(Lamp(Snow),
                   Row({PierX - 2.1f, 14, 0, 0.8f, PierTop}, {PierX - 2.1f, 98, 0, 0.8f, PierTop}, 8));
    decor.PlaceAll(Lamp(Snow),
                   Row({PierX + 2.1f, 14, 0, 0.8f, PierTop}, {PierX + 2.1f, 98, 0, 0.8f, PierTop}, 8));
    // The floor has a radius of 5.6, so at 5 past the end it overlaps the planks by 0.6 and leaves
    // no gap.
    decor.Solid(Pavilion(), {PierX, PierEnd + 5});
    // At yaw 90 the front looks to -x, so the left bench looks out over the left rail and the
    // other one over the right.
    decor.PlaceAll(Bench(Snow), {{PierX - 1.3f, 40, 90, 1, PierTop}, {PierX + 1.3f, 70, -90, 1, PierTop}});
    decor.Place(Lifebuoy(), {PierX + 2.05f, 58, -90, 1.1f, PierTop + 0.5f});
    // 0.9 above the planks is 2.65, level with the top of the rail at 2.66, so the birds perch on
    // it.
    decor.PlaceAll(Bird(Snow, Snow),
                   {{PierX + 2, 30, 200, 1.2f, PierTop + 0.9f}, {PierX - 2, 85, 30, 1.2f, PierTop + 0.9f}});
}

/// Hotels and cafés along the promenade behind the huts.
void AddSeafront(DecorBuilder& decor) {
    constexpr std::array<HouseStyle, 5> Hotels{{
        {Rgb(0xfff0c2), Teal, Teal, Roof::Flat, 3, 9},
        {Rgb(0xffc2b8), Snow, Blue, Roof::Flat, 4, 8},
        {Rgb(0xbfe8f5), Coral, Cherry, Roof::Eaves, 3, 8},
        {Snow, Blue, Blue, Roof::Flat, 2, 8, true},
        {Rgb(0xd8cbfa), Gold, Teal, Roof::Flat, 3, 9},
    }};
    // Yaw 180 turns the fronts to +z, towards the beach and the player. Fourteen plots over 120
    // stand about 9.2 apart; wider houses need fewer plots.
    const Spots plots = Row({-60, -32, 180}, {60, -32, 180}, 14);
    for (std::size_t i = 0; i < plots.size(); ++i) decor.Solid(House(Hotels[i % Hotels.size()]), plots[i]);
    decor.Paint(Patch({{-80, -27}, {80, -24}}, Stone));
    for (const Spot& corner : BothSides({{68, -38, 130}, {60, -50, 160}}))
        decor.Solid(House(Hotels[static_cast<std::size_t>(corner.z) % Hotels.size()]), corner);
}

// Fx::Bob works on what Separate hands back, so a floating prop must not go in by Place. The last
// argument grows with distance, 2.8 at z = 135 and about 3.4 at 190, so the two boats do not share
// a motion.
void Bob(DecorBuilder& decor, const Prop& prop, const Spot& spot, float height) {
    Fx::Bob(decor.Separate("Afloat", prop, spot.ToPlacement()), height, 1.3f + spot.z / 90);
}

/// Rows of parasols with a towel in the shade of each, every `spacing` along x.
void AddSunbathers(DecorBuilder& decor, const Spot& first, const Spot& last, int count) {
    const Spots spots = Scattered(Row(first, last, count), 1.2f);
    MeshBuilder towels;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Color color = Brights[(i * 3 + static_cast<std::size_t>(first.x)) % Brights.size()];
        decor.Solid(Parasol(color, i % 3 ? Snow : Gold), spots[i]);
        // Given in the parasol's own space, so the towel follows its random turn and size and
        // stays beneath it.
        towels.Add(Towel(Brights[(i + 2) % Brights.size()], Snow),
                   spots[i].Then({0.9f, -0.6f, 20}).ToPlacement());
        // Picks the second parasol of each three, so a row of five gets two loungers, at 1 and 4.
        // They lie on the other side of the pole from the towel.
        if (i % 3 == 1) decor.Place(Lounger(color), spots[i].Then({-1.2f, -0.4f, 180}));
    }
    decor.Paint(towels);
}

void SetOutTheBeach(DecorBuilder& decor) {
    decor.SolidAll(Parasol(Cherry), {{-11, 12.5f}, {12, 16, 30}});
    decor.SolidAll(Parasol(Teal), {{-11.5f, 21, 40}, {11, 7}});
    decor.SolidAll(Parasol(Gold, Blue), {{13.5f, 27, 10}, {-10, -5, 0}});
    decor.SolidAll(Parasol(Pink), {{-10.5f, 1.5f}, {10.5f, -4}});
    decor.SolidAll(Parasol(Orange), {{-9.2f, 39, 0, 0.9f}, {10, 41, 40, 0.9f}});
    // The blocks begin at x = -23 and x = 18 and shift by at most 1.2, which keeps the view
    // straight ahead open. Neighbours stand 5.4 or more apart before scattering; with more
    // parasols in a row they could touch.
    AddSunbathers(decor, {-46, 18}, {-23, 18}, 5);
    AddSunbathers(decor, {-50, 30}, {-23, 30}, 6);
    AddSunbathers(decor, {20, 12}, {46, 12}, 5);
    AddSunbathers(decor, {20, 24}, {50, 24}, 6);
    AddSunbathers(decor, {18, 36}, {54, 36}, 7);
    AddSunbathers(decor, {27, 0.5f}, {55, -1}, 5);
    decor.PlaceAll(Lounger(Blue), {{-11.8f, 5.5f, 190}, {-10.5f, 5.7f, 170}});
    decor.PlaceAll(Lounger(Cherry), {{14, 11.5f, 160}, {15.2f, 12, 180}});
    decor.PlaceAll(BeachBall(), {{-8.2f, 8}, {9, 21.5f}, {-6.2f, 27}, {-27, 3}});
    decor.PlaceAll(Sandcastle(), {{-9.5f, 29, 20}, {6.4f, 31, -30, 0.9f}, {-6, -5, 150}});
    decor.PlaceAll(Surfboard(Orange), {{-22.5f, -6, 180}, {22, 48, -20, 1.2f}});
    decor.PlaceAll(Surfboard(Teal), {{-21.6f, -6.2f, 170}, {-26, 50, 10, 1.2f}});
    decor.PlaceAll(Surfboard(Pink), {{-20.7f, -6, 190}});
    decor.Paint(Court({-27, 0}));
    // The net runs along its own x, so the turn by 90 lays it across the court's long side. Its 9
    // span the width of 8.
    decor.Solid(VolleyballNet(), {-27, 0, 90});
    decor.Solid(LifeguardTower(true), {-34, 44, 30, 1.1f});
    decor.Place(Flag(3, Cherry), {-30, 48});
    decor.Place(Flag(3, Gold), {-37.5f, 48});
    for (int i = 0; i < 14; ++i) {
        const float x = -40 + 6 * i;
        // Leaves out the huts at x = -16, 14 and 26, where the pier and the two kiosks stand, so
        // 11 of the 14 remain. Moving a kiosk means changing its number here too.
        if (std::abs(x - PierX) < 4 || std::abs(x - 13) < 3 || std::abs(x - 24) < 3) continue;
        decor.Solid(BeachHut(Brights[i % Brights.size()]), {x, -16, 180});
    }
    decor.SolidAll(Palm(), {{-37, -21, 200, 1.1f},
                            {-25, -22, 150, 1.2f},
                            {-7, -21, 230},
                            {5, -22, 120, 1.1f},
                            {23, -21, 170, 1.15f},
                            {35, -22, 250}});
    decor.SolidAll(Palm(Shade(Leaf, 1.1f)), {{-22, 24, 90, 1.1f},
                                             {-38, 24, 60, 1.2f},
                                             {20, -2, 270, 1.1f},
                                             {36, 18, 300, 1.2f},
                                             {-52, 12, 30, 1.3f},
                                             {56, 30, 250, 1.3f}});
    decor.Solid(Kiosk(Pink), {13, -10, 180});
    // Taken from the kiosk's own spot, repeated here, so the sign faces the same way; at 4.75 it
    // clears the canopy, which ends at 4.05.
    decor.Emblem("🍦", Spot{13, -10, 180}.Then({0, 0, 0, 1.3f, 4.75f}));
    decor.Solid(Kiosk(Teal), {24, -10, 180});
    decor.Emblem("🏄", Spot{24, -10, 180}.Then({0, 0, 0, 1.3f, 4.75f}));
    decor.PlaceAll(Rock(Rgb(0xd9c6b8)), {{-42, 55, 0, 2}, {45, 54, 60, 2.4f}, {-20, 58, 10, 1.3f}});
    decor.PlaceAll(Bench(Driftwood), {{-3, -8.4f, 180}, {3, -8.4f, 180}});
    decor.PlaceAll(Lamp(Lifeguard), {{-6, -9}, {6, -9}, {-26, -9}, {30, -9}});
}

}  // namespace

void Beach(DecorBuilder& decor) {
    decor.weather.sky.zenith = Rgb(0x3aa2f7);
    decor.weather.sky.horizon = Rgb(0xe4f7ff);
    Shoreline(decor);
    // The tower without its hut has no deck of its own, so the perch at the same origin serves as
    // one.
    decor.Place(Perch(Driftwood, Snow), {});
    decor.Place(LifeguardTower(false), {});
    BuildPier(decor);
    SetOutTheBeach(decor);

    Bob(decor, SailingBoat(Snow, Cherry), {-26, 135, 20, 1.4f}, 0.2f);
    Bob(decor, SailingBoat(Blue, Gold), {42, 190, -30, 1.6f}, 0.2f);
    // Floats 8 beyond Shore, in the shallows.
    Bob(decor, Lifebuoy(), {-5, 66, 0, 1.3f}, 0.06f);
    decor.Backdrop(HotAirBalloon(Gold, Cherry), {35, 150, 0, 0.5f, 24});
    AddSeafront(decor);
    AddHills(decor, Rgb(0x8ed98c), {62, 298});
    AddClouds(decor);
}

}  // namespace Content::Decors
