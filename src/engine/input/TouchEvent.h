#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// One thing that a finger, or the mouse standing in for one, did.
struct TouchEvent {
    enum class Kind { Press, Move, Release, Cancel, Wheel };

    Kind kind = Kind::Press;
    int finger = 0;
    Vec2 position{0};    ///< Screen pixels, y up.
    Vec2 wheelDelta{0};  ///< Notches; y is positive away from the user.
};

}  // namespace Engine
