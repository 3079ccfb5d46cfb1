#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

/// Comic bubbles with their contents, each one picture that the run shares.
namespace Content::Fx {

struct Word {
    std::string_view text;
    std::string_view bubble;  ///< The name of its `Picture`.
    Engine::Color fill;
};

Engine::TexturePtr SpeechBubble(const Word& word);
Engine::TexturePtr ThoughtBubble(std::string_view emoji);

}  // namespace Content::Fx
