#pragma once

#include "engine/animation/AnimatorController.h"

namespace Content::Weapons {

/// Moves the joints "Body", "Nock" and "ArrowSpawn" on the triggers "Stretch", "Shoot" and "Reset". A shot
/// raises the events "Shoot" and then "PlayerCanShoot".
Engine::AnimatorControllerPtr BowController();

}  // namespace Content::Weapons
