#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct PointerEvent {
    Vec2 position{0};     ///< Screen pixels, y up.
    Vec2 scrollDelta{0};  ///< Wheel notches; y is positive away from the user.
};

/// Inherited by a component on a scroll view's object. It hears of each movement before the view makes it.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

protected:
    virtual ~DragListener() = default;
};

}  // namespace Engine
