#pragma once

#include "engine/core/SceneObject.h"
#include "game/core/DecorID.h"

namespace Content {

/// Low props down both sides of the near stage, which a sniper level leaves empty, in the style of `decor`.
/// They keep clear of every line from the eye to the far stage and have no colliders, so shots pass through
/// them. Nothing for a decor without a far stage.
void BuildForeground(Engine::SceneObject& root, Orvane::DecorID decor);

}  // namespace Content
