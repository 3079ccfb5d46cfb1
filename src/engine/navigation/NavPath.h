#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

enum class NavPathStatus {
    Invalid,  ///< An end is off the mesh.
    Partial,  ///< The goal is cut off; the path ends as near to it as it can.
    Complete,
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end, both included; none when invalid.
};

}  // namespace Engine
