#pragma once

#include "engine/core/Template.h"
#include "game/core/ArrowType.h"

namespace Content::Weapons {

/// An arrow weighs 1, so this is the bow's impulse too.
inline constexpr float ArrowSpeed = 55;

/// Kinematic, with its trail off, until the bow lets it go.
Engine::Template ArrowTemplate(Orvane::ArrowType feeling);

/// For the rifle and the sniper gun, which enlarge it.
Engine::Template BulletTemplate(Orvane::ArrowType feeling);

Engine::Template PistolShotTemplate();
Engine::Template GrenadeTemplate();

}  // namespace Content::Weapons
