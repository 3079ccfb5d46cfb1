#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

namespace Content::Decors {

enum class Roof {
    Gable,  ///< Its triangle faces the street.
    Eaves,  ///< Its slope faces the street.
    Flat,
};

struct HouseStyle {
    Color wall = Cream;
    Color roof = Coral;
    Color trim = Teal;  ///< The door and the shutters.
    Roof shape = Roof::Gable;
    int storeys = 2;
    float width = 6;
    bool isShop = false;  ///< With a display window and an awning in `trim`.
};

inline constexpr float StoreyHeight = 3;
inline constexpr float HouseDepth = 6;

/// Its front wall stands on the origin, and the rest lies behind.
Prop House(const HouseStyle& style);

/// For a wall in the xy plane: centred on its origin.
Prop Window(Vec2 size = {1, 1.3f}, Color frame = Snow);

/// For a wall in the xy plane: round-topped, standing on its origin, 1.3 by 2.5.
Prop Door(Color color);

/// Striped, hanging from its origin and reaching 1.3 to -z.
Prop Awning(float width, Color even, Color odd = Snow);

/// A pitched roof over a box, standing on its origin; the ridge runs along z.
Prop PitchedRoof(Vec3 size, Color wall, Color tiles);

/// For a wall in the xy plane: centred on its origin, of radius 1.
Prop ClockFace();

/// The outline of a round-topped opening that stands on the origin, to extrude.
std::vector<Vec2> Archway(float width, float height);

}  // namespace Content::Decors
