/*
 * Stores a colour as four floats; the arithmetic works on each channel, alpha included, and does
 * not clamp, so results may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour as an artist picks it: sRGB channels from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: White * 0.5f has alpha 0.5.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Transparent{0, 0, 0, 0};

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // The shift binds before the mask: for 0xFF8000, green is 0x80 / 255, about 0.502.
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace Engine
