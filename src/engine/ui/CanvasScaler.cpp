/*
 * Reduces the screen's two ratios to the reference resolution to one scale, computed anew on each
 * call.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace Engine {

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / referenceResolution;
    if (mode == ScaleMode::Fit) return std::min(ratio.x, ratio.y);
    // Ratios of 4 and 1 at a match of 0.5 give 2 * 1 = 2.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace Engine
