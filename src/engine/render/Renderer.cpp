/*
 * Enters a renderer in the current world's list when enabled and removes it when disabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void Renderer::OnEnable() {
    RenderScene::Current().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(RenderScene::Current().renderers, this);
}

}  // namespace Engine
