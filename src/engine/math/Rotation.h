#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/Vector.h"

namespace Engine {

using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

Quat AngleAxis(float degrees, Vec3 unitAxis);

/// Degrees, applied about z, then x, then y. A positive pitch (x) looks down, a positive yaw (y) right.
Quat Euler(Vec3 degrees);
Quat Euler(float pitch, float yaw, float roll);

/// The inverse of `Euler`, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

/// Points the z axis along `forward` without roll. A zero vector gives no rotation.
Quat LookRotation(Vec3 forward);

/// Turns the short way round; `t` may overshoot 0 to 1.
Quat Slerp(Quat from, Quat to, float t);

/// The same angle, from 0 up to 360.
float WrapDegrees(float degrees);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaDegrees(float from, float to);

}  // namespace Engine
