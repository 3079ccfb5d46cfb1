#pragma once

#include <vector>

#include "engine/particles/Ribbon.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a ribbon through given points; unlit and translucent unless given another material.
class LineRenderer final : public Renderer, public RibbonStyle {
public:
    std::vector<Vec3> points;  ///< In the world.

    explicit LineRenderer(RibbonStyle style = {}) : RibbonStyle(std::move(style)) {
        material = UnlitMaterial();
    }

    void Submit(DrawQueue& queue) const override { DrawRibbon(queue, points, *this); }
};

}  // namespace Engine
