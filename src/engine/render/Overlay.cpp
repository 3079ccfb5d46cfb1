/*
 * Collects quads into one shared vertex and index list, cut into batches that each cover an
 * unbroken run of indices. `AddRect` goes through `AddQuad`, which stamps a new batch with the
 * clip in force at that moment.
 */
#include "engine/render/Overlay.h"

#include <algorithm>

#include "engine/render/RenderScene.h"

namespace Engine {
namespace {

// Two missing clips are equal; a missing one never equals a present one.
bool IsSameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}  // namespace

Event<Overlay&>& Overlay::Filling() {
    return RenderScene::Current().overlayFilling;
}

void Overlay::AddQuad(const TexturePtr& texture, const std::array<OverlayCorner, 4>& corners) {
    // One visible corner keeps the quad, so a fade to nothing still draws.
    if (std::ranges::all_of(corners, [](const OverlayCorner& corner) { return corner.color.a <= 0; })) return;
    // Only the last batch is compared, which preserves the order of drawing: textures A, B, A make
    // three batches.
    if (_batches.empty() || _batches.back().texture != texture || !IsSameClip(_batches.back().clip, _clip)) {
        _batches.push_back({texture, _clip, static_cast<int>(_quads.indices.size())});
    }
    // Indices count from the quad's own first vertex: the second quad's start at 4.
    const auto first = static_cast<std::uint32_t>(_quads.vertices.size());
    for (const OverlayCorner& corner : corners) {
        _quads.vertices.push_back(
            {.position = Vec3(corner.position, 0), .uv = corner.uv, .color = ToPixel(corner.color)});
    }
    for (const std::uint32_t index : QuadIndices) _quads.indices.push_back(first + index);
    _batches.back().indexCount += static_cast<int>(QuadIndices.size());
}

void Overlay::AddRect(const TexturePtr& texture, Rect area, Color color, Rect uv) {
    AddQuad(texture, {{{area.min, uv.min, color},
                       {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
                       {area.max, uv.max, color},
                       {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}});
}

void Overlay::Clear() {
    _clip.reset();
    _batches.clear();
    _quads.vertices.clear();
    _quads.indices.clear();
}

}  // namespace Engine
