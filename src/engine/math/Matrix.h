/*
 * Builds and applies pose matrices, which glm stores by column.
 */
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine {

using Mat4 = glm::mat4;

/// Scales, then rotates, then translates.
inline Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    return {Vec4(rotation * Axis::Right * scale.x, 0), Vec4(rotation * Axis::Up * scale.y, 0),
            Vec4(rotation * Axis::Forward * scale.z, 0), Vec4(position, 1)};
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    // The 1 makes the translation count; dropping w afterwards suits matrices from Compose, which
    // leave it at 1.
    return matrix * Vec4(point, 1);
}

}  // namespace Engine
