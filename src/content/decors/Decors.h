#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/DecorID.h"

namespace Content {

/// One inactive child for each `DecorID`, in its order. A decor is built inside its first activation, with
/// its colliders, navigation mesh and weather, and kept from then on. `parent` stands at the origin.
std::vector<Engine::Ref<Engine::SceneObject>> AddDecors(Engine::SceneObject& parent);

/// Whether `Stage::Far` is walkable too, and in plain sight.
bool HasFarStage(Orvane::DecorID id);

}  // namespace Content
