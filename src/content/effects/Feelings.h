#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "game/core/ArrowType.h"

namespace Content {

/// How a feeling is shown wherever it appears: arrow tips, trails, buttons, impacts and mission icons.
struct FeelingLook {
    Engine::Color color;
    std::string_view emoji;  ///< For `Sprites::Emoji`.
};

inline constexpr Orvane::PerFeeling<FeelingLook> Feelings{{{
    {Engine::Rgb(0xc9cfe8), "😐"},     // Default
    {Engine::Rgb(0xff5fa8), "😍"},     // Love
    {Engine::Rgb(0x3a8bff), "😭"},     // Sad
    {Engine::Rgb(0xf5372e), "😡"},     // Angry
    {Engine::Rgb(0x7fd02c), "🤮"},  // Vomit
    {Engine::Rgb(0xff8c1f), "🤡"},  // Clown
    {Engine::Rgb(0x17d3c5), "😎"},     // Cool
    {Engine::Rgb(0xa63ce6), "😈"},     // Devil
    {Engine::Rgb(0x4f4bb0), "😱"},     // Scary
    {Engine::Rgb(0xffd92e), "😄"},     // Happy
    {Engine::Rgb(0xaee6ff), "😇"},     // Angel
    {Engine::Rgb(0xb56a38), "🍖"},     // Hungry
}}};

}  // namespace Content
