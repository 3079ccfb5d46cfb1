#pragma once

#include <array>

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

/// The creatives take turns without end.
const Creative& CreativeAt(int turn);

}  // namespace Services::House
