/*
 * Adds a house with a round sign to the decor; rim, glowing face and emblem step forward from -0.7
 * to -0.78, so that none hides the next.
 */
#include "content/decors/props/Shops.h"

namespace Content::Decors {

void AddShop(DecorBuilder& decor, const HouseStyle& style, std::string_view sign, const Spot& spot) {
    constexpr float SignHeight = 3.75f;
    Prop house = House(style);
    house.Detail(14).Cylinder(0.85f, 0.2f, style.trim, {{0, SignHeight, -0.6f}, {90, 0, 0}});
    house.Glow(0.7f).Disc(0.73f, Snow, {{0, SignHeight, -0.73f}, {-90, 0, 0}});
    decor.Solid(house, spot);
    decor.Emblem(sign, spot.Then({.z = -0.78f, .scale = 1.1f, .y = SignHeight}));
}

}  // namespace Content::Decors
