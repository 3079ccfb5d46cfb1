#pragma once

#include "content/people/parts/Part.h"
#include "engine/render/Renderer.h"

namespace Content::Figures {

/// Draws a part on a rig. A model carries every part of its wardrobe and shows a few, so the meshes are
/// fetched only when first drawn.
class PartRenderer final : public Engine::Renderer {
public:
    /// `part` must outlive the run.
    PartRenderer(const Part& part, RigPtr rig, Engine::Color skin)
        : _part(part), _rig(std::move(rig)), _skin(skin) {}

    void Submit(Engine::DrawQueue& queue) const override;

private:
    const Part& _part;
    RigPtr _rig;
    Engine::Color _skin;
    mutable std::shared_ptr<const Pieces> _pieces;
};

}  // namespace Content::Figures
