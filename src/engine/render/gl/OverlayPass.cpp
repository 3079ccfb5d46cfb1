/*
 * Collects the interface's quads and draws them in batches with blending. `Prepare` fills the
 * overlay and readies its textures; `Draw` then uploads the quads and binds those textures, so it
 * relies on `Prepare` having run.
 */
#include "engine/render/gl/OverlayPass.h"

#include "engine/core/Log.h"

namespace Engine::Gl {
namespace {

void Clip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 corner = glm::round(clip->min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void OverlayPass::Prepare() {
    _overlay.Clear();
    Guarded([&] { Overlay::Filling().Raise(_overlay); });
    for (const Overlay::Batch& batch : _overlay.Batches()) {
        if (batch.texture) _device.assets.Prepare(*batch.texture);
    }
}

void OverlayPass::Draw(Vec2 size) {
    _quads.Upload(_overlay.Quads().vertices, _overlay.Quads().indices, GL_STREAM_DRAW);
    // Maps pixels to clip space: at a width of 800, x = 400 becomes 400 * 2 / 800 - 1 = 0.
    _device.shaders.BeginPass({.worldToClip = Compose({-1, -1, 0}, NoRotation, {2.0f / size, 1})});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Overlay::Batch& batch : _overlay.Batches()) {
        Clip(batch.clip);
        if (batch.texture) _device.assets.Bind(*batch.texture);
        _device.shaders.Use(batch.texture ? Shaders::Textured : 0u, {});
        _quads.Draw(batch.firstIndex, batch.indexCount);
    }
    // A scissor left on would also cut later clears and blits.
    Clip(std::nullopt);
}

}  // namespace Engine::Gl
