#pragma once

#include "content/decors/Palette.h"
#include "content/decors/Spot.h"

/// What a sports ground is furnished with. Sizes are in metres; each stands on its origin.
namespace Content::Decors {

/// The home side's blue, on the stands, the hall and the benches.
inline constexpr Color HomeTeam = Rgb(0x4c7ef0);
inline constexpr Color Concrete = Rgb(0xdcd9f2);

/// 7.2 wide and 2.4 high along x, its net reaching 1.8 back to +z.
Prop Goal();

/// Stepped rows of seats in the team colours under a roof, rising to +z.
Prop Grandstand(float length, int tiers);

/// On two posts, its face to -z at 8.4 high, showing 2 to 1.
Prop Scoreboard();

/// 26 long, with its long side to -z and a rounded roof.
Prop GymHall();

/// A 16 high mast with its lamps to -z.
Prop Floodlight();

/// 0.9 high and 1.2 wide along x.
Prop Hurdle();

/// A bench for each team in a clear shelter, open to -z.
Prop Dugout();

Prop TrainingCone();

/// A crate of balls on wheels.
Prop BallCart();

/// A mat 4 by 2.6 with its bar at 1.5 on the -z side.
Prop HighJump();

}  // namespace Content::Decors
