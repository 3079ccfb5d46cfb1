#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Applies to its object and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;  ///< Multiplies the opacity of all it holds; clamped to 0-1.

    /// When false, touches pass through the whole group, buttons included.
    bool blocksTouches = true;
};

}  // namespace Engine
