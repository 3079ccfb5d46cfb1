/*
 * Names the colours that the figures' meshes are painted with, and derives shades from them.
 * Everything is constexpr, so a shade can itself be a constant.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Scalar.h"

/// The paint box of the figures.
namespace Content::Figures::Paint {

using Engine::Color;
using Engine::Rgb;

inline constexpr Color Ink = Rgb(0x2a2140);
inline constexpr Color Coal = Rgb(0x37334f);
inline constexpr Color Slate = Rgb(0x66729a);
inline constexpr Color Silver = Rgb(0xd3d9ea);
inline constexpr Color Snow = Rgb(0xffffff);
inline constexpr Color Cream = Rgb(0xfff0cf);
inline constexpr Color Straw = Rgb(0xf3cf72);
inline constexpr Color Gold = Rgb(0xffc229);
inline constexpr Color Yellow = Rgb(0xffdd33);
inline constexpr Color Orange = Rgb(0xff8624);
inline constexpr Color Ginger = Rgb(0xe8672a);
inline constexpr Color Red = Rgb(0xf03a3f);
inline constexpr Color Wine = Rgb(0xa62a4e);
inline constexpr Color Pink = Rgb(0xff9cc4);
inline constexpr Color Magenta = Rgb(0xf233a0);
inline constexpr Color Lilac = Rgb(0xbf9cf2);
inline constexpr Color Violet = Rgb(0x8449e0);
inline constexpr Color Navy = Rgb(0x293c85);
inline constexpr Color Blue = Rgb(0x3574ee);
inline constexpr Color Sky = Rgb(0x7ccbff);
inline constexpr Color Teal = Rgb(0x16bfc4);
inline constexpr Color Mint = Rgb(0x7fe6c3);
inline constexpr Color Green = Rgb(0x2fae57);
inline constexpr Color Lime = Rgb(0xa4e82f);
inline constexpr Color Tan = Rgb(0xcf9454);
inline constexpr Color Leather = Rgb(0x96562f);
inline constexpr Color Cocoa = Rgb(0x5c3628);

// Scales the channels unevenly: green loses the most and blue the least, so shadows lean towards
// violet rather than grey. Snow, for one, becomes 0.8, 0.76, 0.84.
constexpr Color Darker(Color color) {
    return color * Color{0.8f, 0.76f, 0.84f};
}

// Goes 0.4 of the way to white, so a channel at 0.5 rises to 0.7 and white stays as it is.
// Applying it twice goes further, but never past white.
constexpr Color Lighter(Color color) {
    return Engine::Lerp(color, Snow, 0.4f);
}

}  // namespace Content::Figures::Paint
