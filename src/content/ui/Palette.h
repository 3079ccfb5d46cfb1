#pragma once

#include "engine/math/Color.h"

/// The look and the widgets that every screen is built from. Lengths are reference pixels.
namespace Content::Ui {

/// The shades of one glossy surface, from its top to its underside.
struct Tone {
    Engine::Color light;
    Engine::Color base;
    Engine::Color lip;
};

namespace Tones {
using Engine::Rgb;

inline constexpr Tone Green{Rgb(0x9df05a), Rgb(0x4fcb38), Rgb(0x2b9433)};  ///< The way forward.
inline constexpr Tone Blue{Rgb(0x6fd6ff), Rgb(0x2fa3f5), Rgb(0x1f6cc9)};   ///< Everything ordinary.
inline constexpr Tone Gold{Rgb(0xffe766), Rgb(0xffb622), Rgb(0xdb7a14)};   ///< Rewards and offers.
inline constexpr Tone Red{Rgb(0xff9484), Rgb(0xf7504f), Rgb(0xb92c45)};    ///< Closing and losing.
inline constexpr Tone Pink{Rgb(0xffa3d1), Rgb(0xff5fa8), Rgb(0xc63483)};
inline constexpr Tone Purple{Rgb(0xbf9bff), Rgb(0x8d5cf2), Rgb(0x5f38bd)};
inline constexpr Tone Slate{Rgb(0xc6cbe6), Rgb(0x9aa1c8), Rgb(0x6b70a0)};  ///< Off or locked.
inline constexpr Tone Cream{Rgb(0xffffff), Rgb(0xfff2dc), Rgb(0xe6c6a0)};  ///< Behind colourful pictures.
}  // namespace Tones

namespace Palette {
using Engine::Rgb;

inline constexpr Engine::Color Ink = Rgb(0x2e2557);           ///< Every outline.
inline constexpr Engine::Color BodyText = Rgb(0x54458a);      ///< On a card.
inline constexpr Engine::Color Well = Rgb(0xf3dfc2);          ///< A recess in a card.
inline constexpr Engine::Color Glass = Rgb(0x3d2f8f, 0.62f);  ///< Behind what floats over the scene.
inline constexpr Engine::Color Backdrop = Rgb(0x1d1640, 0.72f);
inline constexpr Engine::Color Highlight = Rgb(0xffdf4a);  ///< Figures and words that stand out.
}  // namespace Palette

}  // namespace Content::Ui
