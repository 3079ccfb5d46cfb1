#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

namespace TransformHelper {

/// Jumps `origin` onto a moving `target`, facing the way it goes, as a routine of `owner`. `jumpCurve` gives
/// the share of `jumpHeight` for a progress from 0 to 1. It ends silently if either object goes.
void DynamicDoJump(Component& owner, SceneObject& origin, SceneObject& target, Vec3 targetOffset,
                   std::function<float(float)> jumpCurve, float jumpHeight, float duration,
                   Action onComplete);

}  // namespace TransformHelper

}  // namespace Orvane
