#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Services::House {

/// One house ad, in any format. Its texts are translation keys.
struct Creative {
    const char* id;
    const char* headline;
    const char* line;

    /// Emoji: the one in the middle, and those that circle it.
    const char* hero;
    std::array<const char*, 3> extras;

    /// The backdrop, from the top down.
    Engine::Color light;
    Engine::Color deep;
};

/// The text of a translation key in the player's language. When empty, the texts stay in English.
using Translator = std::function<std::string(std::string_view key)>;

/// The creatives take turns without end.
const Creative& CreativeAt(int turn);

}  // namespace Services::House
