/*
 * Converts angles, limits values and blends between two of them, in constexpr functions that also
 * serve in constants.
 */
#pragma once

#include <algorithm>
#include <numbers>

namespace Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // From 10 to 20, a t of 1.5 gives 25.
    return from + (to - from) * t;
}

}  // namespace Engine
