#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

/// What people take to the beach, and what they find there.
namespace Content::Decors {

inline constexpr Color WetSand = Rgb(0xf2c88e);
inline constexpr Color Driftwood = Rgb(0xf0c486);
inline constexpr Color Lifeguard = Rgb(0xff5a4f);

/// The height of a pier's planks above the sand or the sea.
inline constexpr float PierDeck = 1.6f;

/// On stilts, with its deck at 2.7; without the hut, it carries the player's perch.
Prop LifeguardTower(bool withHut);

/// With its door to -z: 2.6 wide and 4.2 high.
Prop BeachHut(Color paint);

/// Flat on the sand, striped along its length.
Prop Towel(Color even, Color odd);

/// Its back to +z.
Prop Lounger(Color cushion);

/// 0.64 across, resting on the sand.
Prop BeachBall();

/// 1.55 high, with a bucket and spade beside it.
Prop Sandcastle();

/// Stuck upright in the sand.
Prop Surfboard(Color paint);

/// Along x, 9 wide and 2.6 high.
Prop VolleyballNet();

/// The lines of a volleyball court, 16 along x by 8.
MeshBuilder Court(Vec2 center);

/// A stall under a striped canopy, its counter to -z, 4 high.
Prop Kiosk(Color paint);

/// Planks on piles along z, with rails: `length` long and 4 wide.
Prop PierSpan(float length);

/// A round bandstand under a striped dome, for the end of a pier.
Prop Pavilion();

/// Bare feet walking from one point to the other.
MeshBuilder Footprints(Vec2 from, Vec2 to);

}  // namespace Content::Decors
