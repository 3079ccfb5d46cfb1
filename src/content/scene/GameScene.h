#pragma once

#include "content/scene/GameContent.h"
#include "engine/core/SceneObject.h"
#include "services/ServiceSet.h"

namespace Content {

/// Builds the game's one scene: the children that it gives `scene` are the roots.
void BuildGameScene(Engine::SceneObject& scene, const GameContent& content,
                    const Services::ServiceSet& services);

}  // namespace Content
