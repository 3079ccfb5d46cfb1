#pragma once

#include "engine/core/Component.h"

namespace Engine {

enum class ScaleMode {
    Match,  ///< Follows `matchWidthOrHeight`.
    Fit,    ///< The whole reference rectangle is visible; the canvas grows along the other axis.
};

/// Scales the canvas on its object with the screen.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{800, 600};
    ScaleMode mode = ScaleMode::Match;

    /// 0 keeps the reference width, 1 the height; in between the two scales blend geometrically.
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
};

}  // namespace Engine
