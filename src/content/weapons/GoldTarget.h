#pragma once

#include "engine/core/SceneObject.h"

namespace Content {

/// Makes `root` a floating target, 1.6 across and the same from both sides, that pays gold when shot.
void BuildGoldTarget(Engine::SceneObject& root);

}  // namespace Content
