#pragma once

#include <span>

#include "engine/math/Vector.h"
#include "engine/particles/Gradient.h"

namespace Engine {

class DrawQueue;

/// A band through some points that always faces the camera. Its texture's u runs along it from 0 to 1.
struct RibbonStyle {
    float startWidth = 0.1f;  ///< At the first point, in world units, whatever the object's scale.
    float endWidth = 0.1f;    ///< The same, at the last point; the width between is interpolated.
    Gradient colorOverLength;
};

/// Fewer than two points draw nothing.
void DrawRibbon(DrawQueue& queue, std::span<const Vec3> points, const RibbonStyle& style);

}  // namespace Engine
