#pragma once

#include "content/weapons/Catalogue.h"
#include "engine/core/SceneObject.h"

namespace Content {

/// Makes `root`, which stands at the world's origin, the player: the body that aiming turns, the scene's
/// camera and ears, and the five weapons, all put away.
void BuildPlayer(Engine::SceneObject& root, const Catalogue& catalogue);

}  // namespace Content
