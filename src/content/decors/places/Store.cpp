/*
 * Builds the scenery of a car park with a supermarket at its +z end and rows of shops along the
 * other three sides. Store runs the work: it paints the ground, adds the shops, then sets down the
 * hall, its sign and the smaller things. The prop functions build shapes round their own origin,
 * and the spots handed to the DecorBuilder decide where these stand. Ground markings and parked
 * cars are worked out from the same bay constants, which keeps each car between its lines.
 */
#include <fmt/format.h>

#include "content/decors/Kit.h"
#include "content/decors/places/Places.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprites.h"

namespace Content::Decors {
namespace {

// The z of the store's front. The hall runs back from here to 58, and the things along its front
// are placed as offsets from this line.
constexpr float StoreLine = 40;
constexpr Vec3 Hall{30, 7.5f, 18};
// Ten bays of 2.8 make a block 28 wide, so centred on 27 it starts at 27 - 14 = 13. Surface and
// Bay hold these results as literals, which have to follow any change to the width or the count.
constexpr float BayWidth = 2.8f;
constexpr float BayLength = 5;
constexpr int BaysInRow = 10;
// The z at which two rows of bays meet back to back, nearest the store first. The pair at 24
// covers 19 to 29 and the pair at 6 covers 1 to 11, leaving an aisle 8 wide between them.
constexpr std::array BayRows{24.0f, 6.0f, -12.0f};
constexpr float RearBays = -21;
constexpr Color Tarmac = Rgb(0x9aa0cf);
constexpr Color Forecourt = Rgb(0xfde7d2);
constexpr Color Render = Rgb(0xfff4e8);
constexpr Color Brand = Rgb(0xf2506a);
constexpr Color Lime = Rgb(0xa6e36b);

/// In the face's proportions, and narrow enough at rest to stay clear of the buttons down the right edge.
constexpr Vec2 SignSize{13, 2.85f};
/// Low enough to stay clear of the mission panel at the top of the screen.
constexpr float SignHeight = Hall.y + 1;

/// "MARKET" in strokes, from 52 to 456 across and from 35 to 105 down.
constexpr const char* Letters =
    "M52 105V35L77 70L102 35V105M128 105L153 35L178 105M138 82H168M204 105V35H229C254 35 254 72 229 72H204"
    "M228 72L252 105M278 35V105M318 35L284 74M295 62L320 105M384 35H344V105H384M344 70H376M404 35H456M430 "
    "35V105";

/// The face of the sign: bold letters outlined on the brand's red, with room on the left for a trolley.
std::string SignFace() {
    // The path goes in twice through argument 0: a wide dark stroke, slightly shifted, then a
    // narrower white one over it. Moved right by 116, the letters run from 168 to 572 of the 640.
    // fmt reads braces, so a literal brace added to this text has to be doubled.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="140">
<rect width="640" height="140" fill="#f2506a"/>
<rect x="8" y="8" width="624" height="124" rx="18" fill="none" stroke="#ffd447" stroke-width="8"/>
<g fill="none" stroke-linecap="round" stroke-linejoin="round" transform="translate(116 0)">
<path d="{0}" stroke="#b8304f" stroke-width="26" transform="translate(3 4)"/>
<path d="{0}" stroke="#fffdf8" stroke-width="16"/>
</g>
</svg>)svg",
                       Letters);
}

/// Goods on three shelves, seen through a shop window that is `width` wide: for a wall in the xy plane,
/// standing on its origin.
Prop Shelves(float width) {
    constexpr std::array Packs{Gold, Teal, Cherry, Orange, Snow, Lime, Pink, Blue};
    Prop shelves;
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 1.1f * shelf;
        shelves.Quad({width, 0.1f}, Snow, {0, y, 0});
        // Each shelf starts three colours further on, at Gold, Orange and Pink, so that no colour
        // repeats up a column. The heights have a cycle of three, so their pattern still lines up
        // from shelf to shelf.
        int pack = shelf * 3;
        // With a width of 10.2, x goes from -4.8 to 4.86, which makes 22 packs.
        for (float x = 0.3f - width / 2; x < width / 2 - 0.2f; x += 0.46f) {
            // Gives 0.4, 0.7 and 0.55 in turn, all low enough to fit under the next shelf, 1.1 up.
            // It has to come before the next statement, which moves `pack` on.
            const float height = 0.4f + 0.15f * ((pack * 5) % 3);
            shelves.Quad({0.34f, height}, Packs[pack++ % Packs.size()], {x, y + 0.05f + height / 2, -0.005f});
        }
    }
    return shelves;
}

/// Its front is on the origin: glass, an entrance under a canopy, and the sign over the parapet.
Prop Supermarket() {
    // The body lies behind z = 0, and what is fixed to the front gets a small negative z: the more
    // negative, the nearer to the viewer. Glow and Detail hold for the shapes added after them, so
    // a lit part is followed by a return to 0.
    Prop hall;
    hall.Box(Hall, Render, {0, Hall.y / 2, Hall.z / 2})
        .Box({Hall.x + 0.1f, 0.5f, Hall.z + 0.1f}, Shade(Render, 0.88f), {0, 0.25f, Hall.z / 2});
    hall.Box({Hall.x + 0.4f, 1.5f, 0.5f}, Brand, {0, Hall.y - 0.6f, 0})
        .Box({Hall.x + 0.6f, 0.3f, Hall.z + 0.6f}, Snow, {0, Hall.y + 0.1f, Hall.z / 2});
    for (const float side : {-1.0f, 1.0f}) {
        hall.Glow(0.4f).Quad({10.4f, 3.6f}, Glass, {side * 8.8f, 2.4f, -0.02f});
        // The shelves sit 0.01 nearer than the pane, which would otherwise cover them.
        hall.Add(Shelves(10.2f), {side * 8.8f, 0.9f, -0.03f}).Glow(0);
        // The pane is 10.4 wide round 8.8, so it spans 3.6 to 14. Five steps of 2.08 put the first
        // and last mullions exactly on its edges.
        for (int mullion = 0; mullion <= 5; ++mullion) {
            hall.Box({0.16f, 3.8f, 0.12f}, Snow, {side * (3.6f + 2.08f * mullion), 2.4f, -0.06f});
        }
        hall.Box({10.6f, 0.18f, 0.2f}, Snow, {side * 8.8f, 4.25f, -0.06f});
        hall.Add(Awning(10.2f, Brand), {side * 8.8f, 5.05f, 0});
    }
    // The sliding doors, half open, under a canopy on two posts.
    hall.Box({7, 4.4f, 0.3f}, Shade(Brand, 0.8f), {0, 2.2f, -0.1f}).Glow(0.5f);
    hall.Quad({6.2f, 3.8f}, Shade(Glass, 0.8f), {0, 1.95f, -0.27f}).Glow(0.2f);
    // Each leaf covers 1.2 to 3 on its side, which leaves 2.4 open in the middle.
    hall.AddPair(Prop().Quad({1.8f, 3.6f}, Shade(Glass, 1.2f)).Box({0.1f, 3.6f, 0.06f}, Snow, {0.9f, 0, 0}),
                 {2.1f, 1.85f, -0.3f});
    // The underside is at 4.6 - 0.175 = 4.425, so the 4.4 posts reach up to it.
    hall.Glow(0).Box({8, 0.35f, 3}, Snow, {0, 4.6f, -1.5f}).Box({8.1f, 0.5f, 0.1f}, Brand, {0, 4.6f, -3});
    hall.Detail(6).AddPair(Prop().Cylinder(0.12f, 4.4f, Snow, {0, 2.2f, 0}), {3.8f, 0, -2.8f});
    // The loading bay, on the left.
    hall.Box({0.2f, 4.4f, 5}, Shade(Render, 0.8f), {-Hall.x / 2, 2.2f, 5});
    // Eleven slats, from 0.3 to 3.8. At 0.26 against the door's 0.2 they stand 0.03 proud of it.
    for (float y = 0.3f; y < 4; y += 0.35f) {
        hall.Box({0.26f, 0.16f, 4.4f}, Shade(Stone, 1.05f), {-Hall.x / 2, y, 5});
    }
    // The sign's board rises from the parapet; its face is drawn apart.
    return hall.RoundedBox({SignSize.x + 0.6f, SignSize.y + 0.5f, 0.5f}, 0.2f, Snow, {0, SignHeight, -0.5f});
}

// Call it with the spot the hall stands on. The board's front is at -0.5 - 0.25 = -0.75, so the
// face at -0.77 lies just before it.
void AddSign(DecorBuilder& decor, const Spot& spot) {
    const Spot face = spot.Then({0, -0.77f, 0, 1, SignHeight});
    SceneObject& sign = decor.Separate("Sign", Prop().Quad(SignSize, White), face.ToPlacement());
    sign.Get<MeshRenderer>().material =
        UnlitMaterial(White, Sprites::FromSvg(SignFace())->texture, Blend::Opaque);
    // On the face's scale of about 49 units to the metre, 1.55 from the left edge is about 76,
    // well short of the letters at 168.
    decor.Emblem("🛒", face.Then({-SignSize.x / 2 + 1.55f, -0.05f, 0, 1.95f}));
}

/// A chunky plastic trolley, pushed towards -z: 1 long and 1.1 high.
Prop Trolley(Color plastic) {
    Prop trolley;
    trolley.Box({0.6f, 0.06f, 0.9f}, Shade(plastic, 0.8f), {0, 0.55f, 0});
    trolley.AddPair(Prop().Box({0.05f, 0.45f, 0.95f}, plastic, {{0.3f, 0.8f, 0}, {0, 0, -6}}));
    trolley.Box({0.68f, 0.45f, 0.05f}, plastic, {0, 0.8f, -0.46f})
        .Box({0.68f, 0.45f, 0.05f}, plastic, {0, 0.8f, 0.46f});
    trolley.Detail(5).Rod({-0.36f, 1.12f, 0.62f}, {0.36f, 1.12f, 0.62f}, 0.05f, Gold);
    // The front legs stop under the basket, while the rear ones slope on up to the handle at 1.12.
    trolley.AddPair(Prop()
                        .Detail(4)
                        .Rod({0.3f, 0.15f, -0.35f}, {0.3f, 0.55f, -0.35f}, 0.03f, Iron)
                        .Rod({0.3f, 0.15f, 0.4f}, {0.3f, 1.12f, 0.62f}, 0.03f, Iron));
    return trolley.AddPair(Axle(0.09f, 0.55f), {{0, 0, -0.35f}, {0, 90, 0}})
        .AddPair(Axle(0.09f, 0.55f), {{0, 0, 0.4f}, {0, 90, 0}});
}

/// A roof over a row of nested trolleys, which runs along x.
Prop TrolleyShelter(Color plastic) {
    Prop shelter;
    shelter.Detail(6).AddPair(Prop().Cylinder(0.08f, 2.4f, Snow, {0, 1.2f, 0}), {2.2f, 0, 0});
    shelter.Box({4.9f, 0.15f, 1.6f}, Brand, {{0, 2.45f, 0}, {-6, 0, 0}});
    const Prop trolley = Trolley(plastic);
    // Five trolleys over 3 metres stand 0.75 apart, less than their length, so they overlap as
    // nested ones do. The yaw of 90 turns them to lie along the row.
    for (const Spot& spot : Row({-1.6f, 0, 90}, {1.4f, 0, 90}, 5)) shelter.Add(trolley, spot.ToPlacement());
    return shelter;
}

// Two crates side by side on the 0.15 deck and a smaller one on top. The differing turns and
// scales keep the stack from looking stamped out.
Prop Pallet() {
    Prop pallet;
    pallet.Box({1.2f, 0.15f, 1}, Wood, {0, 0.08f, 0});
    pallet.Add(Crate(Shade(Wood, 1.1f)), {{-0.25f, 0.15f, 0}, {}, 0.6f});
    return pallet.Add(Crate(Shade(Wood, 1.1f)), {{0.3f, 0.15f, 0.1f}, {0, 15, 0}, 0.55f})
        .Add(Crate(Wood), {{0, 0.75f, 0}, {0, -10, 0}, 0.5f});
}

/// Bays `BayLength` long along z, from the spot to the right.
MeshBuilder ParkingBays(const Spot& first, int count) {
    const MeshBuilder line = Patch({{-0.07f, 0}, {0.07f, BayLength}}, Snow);
    MeshBuilder bays;
    // One line more than there are bays, to close the last: ten bays take eleven lines, from 0 to
    // 28.
    for (int i = 0; i <= count; ++i) bays.Add(line, first.Then({BayWidth * i, 0}).ToPlacement());
    return bays;
}

/// The middle of a bay on the right-hand car park: `row` counts from the store; cars in even rows head away
/// from it.
Spot Bay(int row, int bay) {
    // `row / 2` picks the pair and `row % 2` the half further from the store, so `row` must stay
    // within 0 to 5. Row 3 takes 6 - 5 + 2.5 = 3.5.
    const float z = BayRows[row / 2] - BayLength * (row % 2) + BayLength / 2;
    return {13 + BayWidth * (bay + 0.5f), z, row % 2 ? 90.0f : -90.0f};
}

// The layers go from the widest to the finest, and later ones overlap those before them, so their
// order matters.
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
    // Six bays are 16.8 wide, so starting at -8.4 centres them.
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
    // The yaws turn the shop fronts inwards, to the car park.
    Spots plots = BothSides(Row({50, 30, 90}, {50, -20, 90}, 6));
    for (const Spot& spot : Row({-30, -36, 180}, {30, -36, 180}, 8)) plots.push_back(spot);
    for (std::size_t i = 0; i < plots.size(); ++i) {
        const auto& [sign, wall] = Shops[i % Shops.size()];
        // Six shops against four trims: the same pairing comes back only after twelve plots.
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
    AddSign(decor, {0, StoreLine});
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
    // Level with the loading bay, whose middle is 5 behind the store's front.
    const Spot van{-19.5f, StoreLine + 5};
    decor.Solid(Van(Snow, Brand), van);
    decor.Emblem("📦", van.Then({0.6f, -1.05f, 0, 1.3f, 2.1f}));
    decor.PlaceAll(Pallet(), {{-17.5f, StoreLine + 1.2f}, {-18.6f, StoreLine, 30}});

    constexpr std::array Paints{Gold, Teal, Cherry, Snow, Blue, Orange, Mint, Lilac};
    Spots parked;
    for (int row = 0; row < 6; ++row) {
        for (int bay = 0; bay < BaysInRow; ++bay) {
            // A fixed pattern that fills six of the ten bays in a row. In row 0 these are bays 0,
            // 2, 4, 5, 7 and 9.
            if ((row * 7 + bay * 3) % 5 < 3) parked.push_back(Bay(row, bay));
        }
    }
    parked = BothSides(parked);
    for (std::size_t i = 0; i < parked.size(); ++i) decor.Solid(Car(Paints[i % Paints.size()]), parked[i]);
    // Six spots from -7 to 7 are 2.8 apart, which is the middle of each rear bay. The picks below
    // name each index once per row, so no two cars share a bay.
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
    // The inner bollards, at 3.2 on each side, leave the middle of the walk open.
    decor.PlaceAll(Bollard(Brand), BothSides(Row({3.2f, -4.2f}, {8.2f, -4.2f}, 3)));
    decor.PlaceAll(Bird(Stone, Iron), {{-2.4f, 7.6f, 40}, {3.2f, 31.5f, -60}});

    AddSkyline(decor, Rgb(0xb6c8f5));
    AddClouds(decor);
}

}  // namespace Content::Decors
