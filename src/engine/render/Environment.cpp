/*
 * Keeps the current scene's list of active environments, in the order they were enabled.
 */
#include "engine/render/Environment.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void Environment::OnEnable() {
    RenderScene::Current().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(RenderScene::Current().environments, this);
}

}  // namespace Engine
