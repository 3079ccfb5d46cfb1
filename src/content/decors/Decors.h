#pragma once

#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/DecorID.h"

namespace Content {

/// One inactive child for each `DecorID`, in its order. A decor is built inside its first activation, with
/// its colliders, navigation mesh and weather, and kept from then on. `parent` stands at the origin.
/// `finish`, if given, is handed each decor's scenery once it is built, before it wakes.
std::vector<Engine::Ref<Engine::SceneObject>> AddDecors(
    Engine::SceneObject& parent, const std::function<void(Engine::SceneObject& scenery)>& finish = {});

/// Whether `Stage::Far` is walkable too, and in plain sight.
bool HasFarStage(Orvane::DecorID id);

}  // namespace Content
