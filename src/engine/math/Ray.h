/*
 * The argument of At is a true distance only while `direction` has length 1.
 */
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct Ray {
    Vec3 origin = Origin;
    Vec3 direction = Axis::Forward;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
