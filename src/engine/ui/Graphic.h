#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class Painter;

/// Something drawn in its object's rectangle. Several on one object are drawn in the order added.
class Graphic : public Component {
public:
    Color color = White;

    /// Whether a touch that begins in the rectangle stops here, even when it is transparent. Buttons and
    /// scroll views take their touches without it.
    bool blocksTouches = false;

    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace Engine
