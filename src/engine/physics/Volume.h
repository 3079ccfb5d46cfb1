#pragma once

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine {

/// The space a collider takes up in the world: all points within `radius` of a core. The core is a point for
/// a sphere, a segment along one axis for a capsule, and the whole of a box, whose radius is 0.
struct Volume {
    Vec3 center = Origin;
    Quat rotation = NoRotation;
    Vec3 halfCore{0};
    float radius = 0;

    bool operator==(const Volume&) const = default;

    /// 0 for a point inside.
    float DistanceTo(Vec3 point) const {
        const Vec3 local = glm::conjugate(rotation) * (point - center);
        const Vec3 outside = glm::max(glm::abs(local) - halfCore, 0.0f);
        return glm::max(glm::length(outside) - radius, 0.0f);
    }
};

}  // namespace Engine
