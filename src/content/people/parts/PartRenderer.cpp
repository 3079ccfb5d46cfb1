/*
 * Draws a part's pieces at their joints, fetching the meshes on the first draw under a key made of
 * the part's address and the skin.
 */
#include "content/people/parts/PartRenderer.h"

#include <fmt/core.h>

#include "engine/core/AssetCache.h"
#include "engine/render/DrawQueue.h"

namespace Content::Figures {

void PartRenderer::Submit(Engine::DrawQueue& queue) const {
    if (!_pieces) {
        const std::string key =
            fmt::format("{} {} {} {}", static_cast<const void*>(&_part), _skin.r, _skin.g, _skin.b);
        _pieces = Engine::Cached<const Pieces>(key, [this] { return _part.model(_skin); });
    }
    for (const Piece& piece : *_pieces) {
        // A piece in the grasp sits at that joint but takes its turn from the hips, so it does not
        // swing with the hand.
        Engine::Mat4 toWorld = (*_rig)[piece.joint == Joint::Grasp ? Joint::Hips : piece.joint].Matrix();
        toWorld[3] = Engine::Vec4((*_rig)[piece.joint].Position(), 1);
        queue.AddMesh(*piece.mesh, toWorld, {.casts = true, .receives = false});
    }
}

}  // namespace Content::Figures
