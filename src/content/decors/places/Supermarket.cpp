#include "content/decors/places/Supermarket.h"

#include <fmt/format.h>

#include "content/decors/Kit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprites.h"

namespace Content::Decors {
namespace {

constexpr Vec3 Hall{30, 7.5f, 18};
constexpr Color Render = Rgb(0xfff4e8);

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
        int pack = shelf * 3;
        for (float x = 0.3f - width / 2; x < width / 2 - 0.2f; x += 0.46f) {
            const float height = 0.4f + 0.15f * ((pack * 5) % 3);
            shelves.Quad({0.34f, height}, Packs[pack++ % Packs.size()], {x, y + 0.05f + height / 2, -0.005f});
        }
    }
    return shelves;
}

}  // namespace

Prop Supermarket() {
    Prop hall;
    hall.Box(Hall, Render, {0, Hall.y / 2, Hall.z / 2})
        .Box({Hall.x + 0.1f, 0.5f, Hall.z + 0.1f}, Shade(Render, 0.88f), {0, 0.25f, Hall.z / 2});
    hall.Box({Hall.x + 0.4f, 1.5f, 0.5f}, Brand, {0, Hall.y - 0.6f, 0})
        .Box({Hall.x + 0.6f, 0.3f, Hall.z + 0.6f}, Snow, {0, Hall.y + 0.1f, Hall.z / 2});
    for (const float side : {-1.0f, 1.0f}) {
        hall.Glow(0.4f).Quad({10.4f, 3.6f}, Glass, {side * 8.8f, 2.4f, -0.02f});
        hall.Add(Shelves(10.2f), {side * 8.8f, 0.9f, -0.03f}).Glow(0);
        for (int mullion = 0; mullion <= 5; ++mullion) {
            hall.Box({0.16f, 3.8f, 0.12f}, Snow, {side * (3.6f + 2.08f * mullion), 2.4f, -0.06f});
        }
        hall.Box({10.6f, 0.18f, 0.2f}, Snow, {side * 8.8f, 4.25f, -0.06f});
        hall.Add(Awning(10.2f, Brand), {side * 8.8f, 5.05f, 0});
    }
    // The sliding doors, half open, under a canopy on two posts.
    hall.Box({7, 4.4f, 0.3f}, Shade(Brand, 0.8f), {0, 2.2f, -0.1f}).Glow(0.5f);
    hall.Quad({6.2f, 3.8f}, Shade(Glass, 0.8f), {0, 1.95f, -0.27f}).Glow(0.2f);
    hall.AddPair(Prop().Quad({1.8f, 3.6f}, Shade(Glass, 1.2f)).Box({0.1f, 3.6f, 0.06f}, Snow, {0.9f, 0, 0}),
                 {2.1f, 1.85f, -0.3f});
    hall.Glow(0).Box({8, 0.35f, 3}, Snow, {0, 4.6f, -1.5f}).Box({8.1f, 0.5f, 0.1f}, Brand, {0, 4.6f, -3});
    hall.Detail(6).AddPair(Prop().Cylinder(0.12f, 4.4f, Snow, {0, 2.2f, 0}), {3.8f, 0, -2.8f});
    // The loading bay, on the left.
    hall.Box({0.2f, 4.4f, 5}, Shade(Render, 0.8f), {-Hall.x / 2, 2.2f, 5});
    for (float y = 0.3f; y < 4; y += 0.35f) {
        hall.Box({0.26f, 0.16f, 4.4f}, Shade(Stone, 1.05f), {-Hall.x / 2, y, 5});
    }
    // The sign's board rises from the parapet; its face is drawn apart.
    return hall.RoundedBox({SignSize.x + 0.6f, SignSize.y + 0.5f, 0.5f}, 0.2f, Snow, {0, SignHeight, -0.5f});
}

void AddSupermarketSign(DecorBuilder& decor, const Spot& spot) {
    const Spot face = spot.Then({0, -0.77f, 0, 1, SignHeight});
    SceneObject& sign = decor.Separate("Sign", Prop().Quad(SignSize, White), face.ToPlacement());
    sign.Get<MeshRenderer>().material =
        UnlitMaterial(White, Sprites::FromSvg(SignFace())->texture, Blend::Opaque);
    decor.Emblem("🛒", face.Then({-SignSize.x / 2 + 1.55f, -0.05f, 0, 1.95f}));
}

Prop Trolley(Color plastic) {
    Prop trolley;
    trolley.Box({0.6f, 0.06f, 0.9f}, Shade(plastic, 0.8f), {0, 0.55f, 0});
    trolley.AddPair(Prop().Box({0.05f, 0.45f, 0.95f}, plastic, {{0.3f, 0.8f, 0}, {0, 0, -6}}));
    trolley.Box({0.68f, 0.45f, 0.05f}, plastic, {0, 0.8f, -0.46f})
        .Box({0.68f, 0.45f, 0.05f}, plastic, {0, 0.8f, 0.46f});
    trolley.Detail(5).Rod({-0.36f, 1.12f, 0.62f}, {0.36f, 1.12f, 0.62f}, 0.05f, Gold);
    trolley.AddPair(Prop()
                        .Detail(4)
                        .Rod({0.3f, 0.15f, -0.35f}, {0.3f, 0.55f, -0.35f}, 0.03f, Iron)
                        .Rod({0.3f, 0.15f, 0.4f}, {0.3f, 1.12f, 0.62f}, 0.03f, Iron));
    return trolley.AddPair(Axle(0.09f, 0.55f), {{0, 0, -0.35f}, {0, 90, 0}})
        .AddPair(Axle(0.09f, 0.55f), {{0, 0, 0.4f}, {0, 90, 0}});
}

Prop TrolleyShelter(Color plastic) {
    Prop shelter;
    shelter.Detail(6).AddPair(Prop().Cylinder(0.08f, 2.4f, Snow, {0, 1.2f, 0}), {2.2f, 0, 0});
    shelter.Box({4.9f, 0.15f, 1.6f}, Brand, {{0, 2.45f, 0}, {-6, 0, 0}});
    const Prop trolley = Trolley(plastic);
    for (const Spot& spot : Row({-1.6f, 0, 90}, {1.4f, 0, 90}, 5)) shelter.Add(trolley, spot.ToPlacement());
    return shelter;
}

Prop Pallet() {
    Prop pallet;
    pallet.Box({1.2f, 0.15f, 1}, Wood, {0, 0.08f, 0});
    pallet.Add(Crate(Shade(Wood, 1.1f)), {{-0.25f, 0.15f, 0}, {}, 0.6f});
    return pallet.Add(Crate(Shade(Wood, 1.1f)), {{0.3f, 0.15f, 0.1f}, {0, 15, 0}, 0.55f})
        .Add(Crate(Wood), {{0, 0.75f, 0}, {0, -10, 0}, 0.5f});
}

}  // namespace Content::Decors
