#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

/// The floor plan that the player, every decor and every level agree on. The ground is at height 0.
namespace Content::Stage {

/// The player stands on something raised, with the eye here while aiming straight ahead.
inline constexpr Engine::Vec3 Eye{0, 5, 0};

/// Aiming turns the view about this point, just below the deck of the player's stand, as a body leans from
/// its feet: looking down carries the eye out past the stand's rail, so that the view never falls on the
/// stand itself. At the pitch limit of 40 degrees the eye is 1.6 out and 0.6 lower than at rest.
inline constexpr Engine::Vec3 Pivot{0, 2.5f, 0};

/// At rest, in degrees: how far the camera looks down, and how much it sees from bottom to top.
inline constexpr float CameraPitch = 12;
inline constexpr float FieldOfView = 58;

/// Where people may stand, in x and z. Every decor keeps it walkable and in plain sight.
inline constexpr Engine::Rect Near{{-7, 9}, {7, 22}};

/// Behind it, kept free for a level's own props: a door, a giant, fires.
inline constexpr Engine::Rect Backstage{{-5, 22}, {5, 26}};

/// The distant stage of the decors that host sniper levels.
inline constexpr Engine::Rect Far{{-8, 44}, {8, 54}};

}  // namespace Content::Stage
