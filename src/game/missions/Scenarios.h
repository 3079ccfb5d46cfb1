#pragma once

#include "engine/core/SceneObject.h"
#include "game/core/MissionScriptable.h"

namespace Orvane {

class BaseBehaviour;

/// Adds the scenario that stages a special mission to the level; null for a type that has none.
BaseBehaviour* AddScenario(Engine::SceneObject& level, MissionSpecialType type);

}  // namespace Orvane
