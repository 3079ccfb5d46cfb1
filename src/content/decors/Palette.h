/*
 * Fixes the shared colours at compile time, so props and places can build their own constants and
 * static tables from them. Shade derives lighter and darker tones from a colour, which lets a prop
 * take one paint and work out its trim from it.
 */
#pragma once

#include "engine/math/Color.h"

/// The colours that props share; a decor names its own beside its list of props.
namespace Content::Decors {

inline constexpr Engine::Color Snow = Engine::Rgb(0xfffdf8);
inline constexpr Engine::Color Cream = Engine::Rgb(0xfff1d6);
inline constexpr Engine::Color Stone = Engine::Rgb(0xe6d9cf);
inline constexpr Engine::Color Wood = Engine::Rgb(0xd99a5f);
inline constexpr Engine::Color Bark = Engine::Rgb(0xa3694a);
inline constexpr Engine::Color Iron = Engine::Rgb(0x46557f);
inline constexpr Engine::Color Glass = Engine::Rgb(0x8fd8f7);
inline constexpr Engine::Color Water = Engine::Rgb(0x55cdf2);
inline constexpr Engine::Color Grass = Engine::Rgb(0x93dc6c);
inline constexpr Engine::Color Leaf = Engine::Rgb(0x52c46a);
inline constexpr Engine::Color Cherry = Engine::Rgb(0xf8565f);
inline constexpr Engine::Color Coral = Engine::Rgb(0xff8a70);
inline constexpr Engine::Color Orange = Engine::Rgb(0xffa53d);
inline constexpr Engine::Color Gold = Engine::Rgb(0xffd447);
inline constexpr Engine::Color Mint = Engine::Rgb(0x8fe6c4);
inline constexpr Engine::Color Teal = Engine::Rgb(0x2fbfb4);
inline constexpr Engine::Color Blue = Engine::Rgb(0x4f9df5);
inline constexpr Engine::Color Lilac = Engine::Rgb(0xb99af5);
inline constexpr Engine::Color Pink = Engine::Rgb(0xff9fc6);

/// Darker below 1, lighter above.
constexpr Engine::Color Shade(Engine::Color color, float factor) {
    // The part above 1 is the share of the way to white: 1.1 goes a tenth of the way, and 2
    // arrives at white.
    if (factor > 1) return color + (Engine::White - color) * (factor - 1);
    // Alpha is put back from the input, so darkening never changes how opaque a colour is.
    return (color * factor).WithAlpha(color.a);
}

}  // namespace Content::Decors
