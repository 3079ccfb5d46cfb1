#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Space is left-handed: x right, y up, z forward.
namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr Vec3 Origin{0, 0, 0};
inline constexpr Vec3 UnitScale{1, 1, 1};

inline Vec3 Midpoint(Vec3 a, Vec3 b) {
    return (a + b) * 0.5f;
}

inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

inline float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

/// The vector at length 1, or `fallback` when it is too short to have a direction.
inline Vec3 Normalized(Vec3 vector, Vec3 fallback = Origin) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

/// The point at another height.
inline Vec3 AtHeight(Vec3 point, float y) {
    return {point.x, y, point.z};
}

}  // namespace Engine
