/*
 * Builds rotations from angles and reads the angles back, with AngleAxis as the base of Euler and,
 * through it, of LookRotation. Euler and ToEuler must keep the same axis order and signs, or the
 * round trip breaks. WrapDegrees and DeltaDegrees bring angles into one range, so that they can be
 * compared across the 0 to 360 seam.
 */
#include "engine/math/Rotation.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace Engine {

Quat AngleAxis(float degrees, Vec3 unitAxis) {
    const float half = Radians(degrees) / 2;
    return {std::cos(half), unitAxis * std::sin(half)};
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

Vec3 ToEuler(Quat rotation) {
    // Roll is applied first, about z, and so leaves forward alone; forward therefore gives pitch
    // and yaw by itself.
    const Vec3 right = rotation * Axis::Right;
    const Vec3 up = rotation * Axis::Up;
    const Vec3 forward = rotation * Axis::Forward;
    const float level = std::hypot(forward.x, forward.z);

    // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {WrapDegrees(Degrees(pitch)), WrapDegrees(Degrees(yaw)), WrapDegrees(Degrees(roll))};
}

Quat LookRotation(Vec3 forward) {
    const float level = std::hypot(forward.x, forward.z);
    const float yaw = level > 0 ? std::atan2(forward.x, forward.z) : 0;
    return Euler(Degrees(std::atan2(-forward.y, level)), Degrees(yaw), 0);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle rounds to exactly 360 here and has to become 0.
    return wrapped < 360 ? wrapped : 0;
}

float DeltaDegrees(float from, float to) {
    const float delta = WrapDegrees(to - from);
    // From 10 to 350 the wrapped turn is 340, which comes back as -20.
    return delta > 180 ? delta - 360 : delta;
}

}  // namespace Engine
