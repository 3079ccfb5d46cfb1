/*
 * Sets out a village green with the player at the origin, a walled path ahead to the arch and the
 * chapel beyond it. Church lays the ground first, then the buildings, the walls and the planting,
 * and ends with the far scenery. ChapelLine and GateLine carry the layout along z: path, walls,
 * arch, flowers and car are measured from them and move along when they change. Most side pieces
 * are listed for +x and mirrored by BothSides, and scattering comes after the mirroring so that
 * the two halves differ.
 */
#include "content/decors/Kit.h"
#include "content/decors/places/ChapelProps.h"
#include "content/decors/places/Places.h"

namespace Content::Decors {

namespace {

constexpr float ChapelLine = 46;
constexpr float GateLine = 29.5f;
// The middle of the ring of houses and lane, 12 ahead of the player; the second number is z.
constexpr Vec2 Green{0, 12};
constexpr Color Lawn = Rgb(0x9fe07c);
constexpr Color Gravel = Rgb(0xfbe6c4);
constexpr Color Lane = Rgb(0xf2d3b8);

constexpr std::array<HouseStyle, 4> Cottages{{
    {Rgb(0xffe6a8), Cherry, Teal, Roof::Gable, 2, 6.5f},
    {Rgb(0xcdeaff), Slate, Coral, Roof::Eaves, 1, 7},
    {Rgb(0xffd2c8), Rgb(0x62b6a8), Blue, Roof::Gable, 2, 6},
    {Rgb(0xd8f2c4), Coral, Lilac, Roof::Eaves, 2, 7},
}};

void Lay(DecorBuilder& decor) {
    decor.Ground(Lawn);
    // A tile is as wide as the whole lawn, so the two greens alternate along z alone, as mown
    // stripes 2.6 deep.
    decor.Paint(Tiles({{-60, -40}, {60, 70}}, {120, 2.6f}, Lawn, Shade(Lawn, 0.95f)));
    decor.Paint(Band(Green, 26.5f, 30.5f, Lane).Add(Oval({0, ChapelLine - 1}, {9, 4}, Lane)));
    decor.Paint(Slabs({{-1.3f, 0}, {1.3f, ChapelLine - 1}}, {1.3f, 0.9f}, Gravel, 0.1f)
                    .Add(Cobbles({0, 0}, 1.6f, 5, 1, Gravel)));
    const MeshBuilder petal = MeshBuilder().Detail(5).Disc(0.09f, Blossom);
    decor.Paint(Repeated(petal, Scattered(Row({0, 5}, {0, GateLine}, 40), 1.2f)));
    const MeshBuilder daisy = MeshBuilder().Detail(6).Disc(0.08f, Snow).Disc(0.06f, Gold, {0.25f, 0, 0.1f});
    // The last bearings stop a step short of the full circle: 60 daisies to 354 step by 6, and 90
    // to 356 step by 4, so none falls on the first.
    decor.Paint(Repeated(daisy, Scattered(Ring({0, 0}, 8, 0, 354, 60), 4))
                    .Add(Repeated(daisy, Scattered(Ring({0, 6}, 17, 0, 356, 90), 5))));
}

void BuildVillage(DecorBuilder& decor) {
    decor.Solid(Chapel(), {0, ChapelLine});
    // Sixteen houses about 15.7 degrees apart go round behind the player. The arc from 298 through
    // 0 to 62 stays open for the chapel, and the four plots added below flank it.
    Spots plots = Ring(Green, 35, 62, 298, 16);
    for (const Spot& spot : BothSides({{13, 48, -10}, {21, 44, -35}})) plots.push_back(spot);
    for (std::size_t i = 0; i < plots.size(); ++i)
        decor.Solid(House(Cottages[i % Cottages.size()]), plots[i]);
}

void EncloseTheGreen(DecorBuilder& decor) {
    constexpr float Side = 11;
    const Prop wall = LowWall(Side - 2.2f, Fieldstone);
    // Each front wall is 8.8 long around x = 6.6 and so runs from 2.2 to 11. That leaves a gap of
    // 4.4 for the arch, whose posts stand at 1.7 on either side.
    decor.PlaceAll(wall, BothSides({{(Side + 2.2f) / 2, GateLine}}));
    // Turned by 90 to run along z, from 6 up to GateLine, where they meet the front walls.
    decor.PlaceAll(LowWall(GateLine - 6, Fieldstone), BothSides({{Side, (GateLine + 6) / 2, 90}}));
    decor.Place(FlowerArch(), {0, GateLine});
    decor.PlaceAll(Flowers(Rose), BothSides(Row({2.8f, GateLine - 0.7f}, {9.6f, GateLine - 0.7f}, 6)));
    decor.PlaceAll(Bench(), BothSides({{9.6f, 13, 90}, {9.6f, 19, 90}, {9.6f, 25, 90}}));
    decor.PlaceAll(Flowers(Blossom), BothSides({{10.2f, 8}, {10.3f, 16}, {10.2f, 22}}));
    decor.PlaceAll(Lamp(Slate), BothSides({{Side - 0.6f, GateLine - 0.6f}, {Side, 4.5f}}));
    decor.PlaceAll(Hedge(3, Shade(Leaf, 0.95f)), BothSides({{9.2f, 3.2f, -30}}));
}

/// Orchards beside the green, and the village pump and gardens behind the player.
void DressTheVillage(DecorBuilder& decor) {
    Spots orchard;
    for (const float x : {15.5f, 21.0f}) {
        // Each tree moves out by a tenth of its z, so the rows spread from -0.1 to 2 and open the
        // view towards the chapel.
        for (const float z : {-1.0f, 6.0f, 13.0f, 20.0f}) orchard.push_back({x + z / 10, z, 0, 0.85f});
    }
    decor.SolidAll(Tree(Blossom), Scattered(BothSides(orchard), 0.6f));
    decor.PlaceAll(Flowers(Snow), Scattered(BothSides(Row({13.5f, 0}, {13.5f, 24}, 5)), 1.5f));
    // Nine fences face the centre about 6.1 apart, and at 4.5 long they leave gaps between them.
    decor.PlaceAll(Fence(4.5f), Ring(Green, 25.5f, 125, 235, 9));
    decor.Solid(Well(), {-0.5f, -11.5f, 190});
    decor.PlaceAll(Bench(), {{-3.5f, -10, 170}, {10.5f, -7.5f, 235}});
    decor.PlaceAll(Lamp(Slate), BothSides({{5.5f, -7}}));
    decor.SolidAll(Tree(Blossom), {{-9, -14, 0, 1.2f}, {12, -16, 60, 1.1f}});
    decor.SolidAll(Tree(), {{-17, -9, 0, 1.3f}, {18, -4, 0, 1.2f}, {-1, -21, 0, 1.4f}});
    // Circles the well, whose position is repeated here, so move both together.
    decor.PlaceAll(Flowers(Rose), Scattered(Ring({-0.5f, -11.5f}, 2.4f, 0, 300, 6), 0.3f));
    decor.PlaceAll(Bird(Snow, Snow), {{2, -9, 120}, {-6, -6.5f, 30, 1.1f}});
}

}  // namespace

void Church(DecorBuilder& decor) {
    decor.weather.sky.horizon = Rgb(0xfdeefa);
    Lay(decor);
    BuildVillage(decor);
    EncloseTheGreen(decor);
    DressTheVillage(decor);
    decor.Place(Perch(Fieldstone, Snow), {});

    // Yaw 180 turns the car to head for +x, with its tins trailing towards the chapel door.
    decor.Solid(WeddingCar(), {7.5f, ChapelLine - 2.5f, 180});
    decor.SolidAll(Tree(Blossom), {{-13, 34, 0, 1.3f}, {13.5f, 33, 40, 1.2f}});
    decor.SolidAll(Tree(), {{-19, 40, 0, 1.5f}, {19, 38, 0, 1.6f}});
    decor.SolidAll(Poplar(), BothSides({{12.5f, ChapelLine + 8, 0, 1.5f}, {6, ChapelLine + 14, 0, 1.4f}}));
    decor.PlaceAll(Bush(Shade(Leaf, 1.08f)),
                   Scattered(BothSides({{6, ChapelLine - 1.5f}, {12, 27}, {16, 4}}), 0.5f));
    decor.PlaceAll(PottedTree(Rose), BothSides({{2.6f, ChapelLine - 1.6f}}));
    decor.PlaceAll(Bird(Snow, Snow),
                   {{-1.2f, 7.2f, 200}, {0.9f, 7, -30}, {-5.4f, GateLine - 1.2f, 140, 1.2f}});

    decor.Backdrop(HotAirBalloon(Rose, Cream), {24, 120, 0, 0.55f, 22});
    AddWoods(decor, Rgb(0x5fcf7a), 70);
    AddHills(decor, Rgb(0xa8de88));
    AddClouds(decor);
}

}  // namespace Content::Decors
