/*
 * Builds easing curves from a single power function: the ease-out is the ease-in reversed, and the
 * combined curve joins a half-size copy of each.
 */
#pragma once

namespace Orvane {

/// The polynomial easing curves, of a `t` from 0 to 1.
namespace UtilsEase {

template <int Power>
constexpr float In(float t) {
    // Plain multiplication keeps this usable in constant expressions; In<3>(0.5) is 0.125.
    float result = 1;
    for (int i = 0; i < Power; ++i) result *= t;
    return result;
}

template <int Power>
constexpr float Out(float t) {
    // Mirrored in both time and value, so it starts fast: Out<2>(0.5) is 1 - 0.25 = 0.75.
    return 1 - In<Power>(1 - t);
}

template <int Power>
constexpr float InOut(float t) {
    // InOut<2>(0.25) is In<2>(0.5) / 2 = 0.125 and InOut<2>(0.75) is 0.5 + 0.75 / 2 = 0.875. Both
    // halves give 0.5 at the middle, so there is no jump.
    return t < 0.5f ? In<Power>(2 * t) / 2 : 0.5f + Out<Power>(2 * t - 1) / 2;
}

inline constexpr auto InQuad = In<2>;
inline constexpr auto OutQuad = Out<2>;
inline constexpr auto InOutQuad = InOut<2>;
inline constexpr auto InCubic = In<3>;
inline constexpr auto OutCubic = Out<3>;
inline constexpr auto InOutCubic = InOut<3>;
inline constexpr auto InQuart = In<4>;
inline constexpr auto OutQuart = Out<4>;
inline constexpr auto InOutQuart = InOut<4>;
inline constexpr auto InQuint = In<5>;
inline constexpr auto OutQuint = Out<5>;
inline constexpr auto InOutQuint = InOut<5>;

}  // namespace UtilsEase

}  // namespace Orvane
