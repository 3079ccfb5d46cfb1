#pragma once

#include <vector>

#include "engine/particles/Ribbon.h"
#include "engine/particles/SimulatedRenderer.h"

namespace Engine {

/// Draws a ribbon that starts at its object and runs back along the way it came since it was last enabled;
/// unlit and translucent unless given another material.
class TrailRenderer final : public SimulatedRenderer, public RibbonStyle {
public:
    float seconds = 0.3f;  ///< How far back it reaches, in game time.

    explicit TrailRenderer(RibbonStyle style = {});

    void Submit(DrawQueue& queue) const override;

protected:
    void OnDisable() override;
    void Simulate(float elapsed) override;

private:
    // Newest first.
    std::vector<Vec3> _points;
    std::vector<float> _ages;
};

}  // namespace Engine
