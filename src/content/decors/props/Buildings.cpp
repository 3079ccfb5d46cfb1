/*
 * Builds houses and shops, and the parts they are made of, which other props can use by
 * themselves. House sets up the walls from z = 0 back to HouseDepth, has AddRoof close them, and
 * then fills the front with a grid of windows and a door. For a shop, AddShopFront takes over the
 * ground floor. Fronts look to -z, so details on a wall are layered by ever smaller z to keep the
 * nearer one visible.
 */
#include "content/decors/props/Buildings.h"

#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

void AddRoof(Prop& house, const HouseStyle& style, float height) {
    const float width = style.width;
    const Vec3 top{0, height, HouseDepth / 2};
    switch (style.shape) {
        case Roof::Gable:
            // The gable faces the street and its height grows with the width: 3.15 for a house 7.5
            // wide.
            house.Add(PitchedRoof({width, width * 0.42f, HouseDepth}, style.wall, style.roof), top);
            house.Detail(10).Disc(0.52f, Snow, {{0, height + 0.85f, -0.03f}, {-90, 0, 0}});
            house.Disc(0.37f, Glass, {{0, height + 0.85f, -0.06f}, {-90, 0, 0}});
            break;
        case Roof::Eaves:
            // Width and depth change places and the roof is turned by 90 degrees, so that the
            // ridge runs along the street.
            house.Add(PitchedRoof({HouseDepth, 2.4f, width}, style.wall, style.roof), {top, {0, 90, 0}});
            house.Box({0.8f, 2, 0.8f}, Shade(style.wall, 0.92f), top + Vec3(width * 0.28f, 2, -0.8f));
            house.Box({1, 0.2f, 1}, Snow, top + Vec3(width * 0.28f, 3, -0.8f));
            break;
        case Roof::Flat:
            house.Box({width + 0.2f, 0.25f, HouseDepth + 0.3f}, Snow, top);
            house.Box({width + 0.4f, 0.45f, HouseDepth + 0.6f}, style.roof, top + Vec3(0, 0.35f, 0));
            break;
    }
}

void AddShopFront(Prop& house, const HouseStyle& style) {
    // The window ends at width / 2 - 2.3 and the door's frame starts at width / 2 - 1.925, so the
    // gap of 0.375 holds at any width. The width must exceed 2.9, or no window is left.
    house.Add(Window({style.width - 2.9f, 1.6f}, Shade(style.trim, 0.85f)), {-0.85f, 1.45f, 0});
    house.Add(Door(style.trim), {style.width / 2 - 1.15f, 0, 0});
    house.Add(Awning(style.width - 0.4f, style.trim), {0, 3.35f, 0});
}

}  // namespace

Prop House(const HouseStyle& style) {
    const float height = StoreyHeight * style.storeys + 0.4f;
    Prop house;
    house.Box({style.width, height, HouseDepth}, style.wall, {0, height / 2, HouseDepth / 2});
    house.Box({style.width + 0.04f, 0.45f, HouseDepth + 0.04f}, Shade(style.wall, 0.86f),
              {0, 0.22f, HouseDepth / 2});
    AddRoof(house, style, height);
    if (style.isShop) AddShopFront(house, style);

    const Prop window = Window();
    // A copy, because the plain window is still needed for the side walls.
    const Prop shuttered = Prop(window).AddPair(Prop().Quad({0.32f, 1.5f}, style.trim), {0.76f, 0, -0.03f});
    // Rounded down: a width of 7.5 gives three bays, at -2.5, 0 and 2.5. Below 2.2 there are none,
    // and the front stays blank.
    const int bays = static_cast<int>(style.width / 2.2f);
    // A shop starts a storey up, so the door in this loop is for houses alone.
    for (int storey = style.isShop ? 1 : 0; storey < style.storeys; ++storey) {
        const float y = StoreyHeight * storey + 1.85f;
        for (int bay = 0; bay < bays; ++bay) {
            const float x = style.width * ((bay + 0.5f) / bays - 0.5f);
            // With an even number of bays the door falls right of the middle: bay 2 of four.
            const bool isDoor = storey == 0 && bay == bays / 2;
            house.Add(isDoor ? Door(style.trim) : shuttered, {x, isDoor ? 0 : y, 0});
        }
        house.AddPair(window, {{style.width / 2, y, HouseDepth / 2}, {0, -90, 0}});
    }
    return house;
}

Prop Window(Vec2 size, Color frame) {
    Prop window;
    // The bars are nearest at -0.1, then the glass, then the larger frame, of which a rim of 0.12
    // shows.
    window.Quad({0.08f, size.y}, frame, {0, 0, -0.1f})
        .Quad({size.x, 0.08f}, frame, {0, size.y * 0.12f, -0.1f});
    window.Glow(0.5f).Quad(size, Glass, {0, 0, -0.07f}).Glow(0).Quad(size + 0.24f, frame, {0, 0, -0.04f});
    return window.Box({size.x + 0.4f, 0.12f, 0.24f}, frame, {0, -size.y / 2 - 0.12f, -0.1f});
}

Prop Door(Color color) {
    Prop door;
    door.Extrude(Archway(1.55f, 2.62f), 0.12f, Snow).Extrude(Archway(1.25f, 2.47f), 0.2f, color);
    door.Detail(8).Disc(0.28f, Glass, {{0, 1.85f, -0.13f}, {-90, 0, 0}});
    door.Detail(5).Disc(0.08f, Gold, {{0.4f, 1.1f, -0.13f}, {-90, 0, 0}});
    return door.Box({1.8f, 0.16f, 0.6f}, Stone, {0, 0.08f, -0.3f});
}

Prop Awning(float width, Color even, Color odd) {
    // The count is odd, so both ends have the `even` colour, and at least 1. A width of 10.2 gives
    // 17 stripes of 0.6.
    const int stripes = static_cast<int>(width / 1.2f) * 2 + 1;
    const float stripe = width / stripes;
    Prop awning;
    awning.Detail(8);
    for (int i = 0; i < stripes; ++i) {
        const float x = stripe * (i + 0.5f) - width / 2;
        const Color color = i % 2 ? odd : even;
        // At 30 degrees half the 1.5 slope drops 0.375 and reaches 0.65 out, so the upper edge
        // lies on the origin, against the wall.
        awning.Box({stripe, 0.04f, 1.5f}, color, {{x, -0.375f, -0.65f}, {-30, 0, 0}});
        awning.Disc(stripe / 2, color, {{x, -0.78f, -1.27f}, {-90, 0, 0}, {1, 1, 0.8f}});
    }
    return awning;
}

Prop PitchedRoof(Vec3 size, Color wall, Color tiles) {
    constexpr float Overhang = 0.3f;
    constexpr float Thickness = 0.42f;
    const float half = size.x / 2;
    // Carries the slope on past the wall, so the eave drops below it: for 7.5 by 3.15 it lies at
    // 4.05 and -0.252. The width must not be 0.
    const Vec2 eave{half + Overhang, -Overhang * size.y / half};
    Prop roof;
    roof.Extrude({{-half, 0}, {half, 0}, {0, size.y}}, size.z, wall);
    return roof.Extrude({eave,
                         {eave.x, eave.y + Thickness},
                         {0, size.y + Thickness},
                         {-eave.x, eave.y + Thickness},
                         {-eave.x, eave.y},
                         {0, size.y}},
                        size.z + 2 * Overhang, tiles);
}

Prop ClockFace() {
    Prop clock;
    clock.Detail(20).Cylinder(1, 0.2f, Gold, {Origin, {90, 0, 0}});
    clock.Glow(0.7f).Disc(0.85f, Snow, {{0, 0, -0.13f}, {-90, 0, 0}}).Glow(0);
    const auto addMark = [&](float degrees, float from, float to, float width) {
        clock.Add(Prop().Quad({width, to - from}, Iron, {0, (from + to) / 2, -0.16f}),
                  {Origin, {0, 0, -degrees}});
    };
    // Every third mark is longer, for the quarters.
    for (int hour = 0; hour < 12; ++hour) addMark(30.0f * hour, hour % 3 ? 0.7f : 0.62f, 0.79f, 0.07f);
    // The hands show ten past ten: the short one is at 305 degrees, five past the ten, and the
    // long one at 60.
    addMark(-55, -0.08f, 0.42f, 0.12f);
    addMark(60, -0.08f, 0.62f, 0.09f);
    return clock;
}

std::vector<Vec2> Archway(float width, float height) {
    constexpr int Steps = 5;
    const float radius = width / 2;
    std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
    for (int step = 0; step <= Steps; ++step) {
        const float angle = Pi * step / Steps;
        // The arc runs from right to left and springs at `height - radius`, so the height should
        // be at least half the width. No step falls on the very top, so the crown is a short flat
        // edge just below `height`.
        outline.emplace_back(radius * std::cos(angle), height - radius + radius * std::sin(angle));
    }
    return outline;
}

}  // namespace Content::Decors
