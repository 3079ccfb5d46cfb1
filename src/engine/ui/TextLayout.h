#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

struct Letter {
    char32_t code = U' ';
    bool bold = false;
    std::optional<Color> color;  ///< In place of the text's own.
    float advance = 0;           ///< In font sizes.
    Vec2 pen{0};                 ///< On the baseline, in canvas units from the box's lower left corner.
};

/// What `<b>` adds to the style's weight.
inline constexpr float BoldWeight = 0.025f;

std::vector<Letter> ParseLetters(std::string_view utf8, Markup markup);

/// A text set in a box.
struct TextLayout {
    std::vector<Letter> letters;  ///< Without white space.
    float fontSize = 0;           ///< After shrinking.
    int lineCount = 0;
    Rect bounds;  ///< Of the lines, in the units of `Letter::pen`.
};

TextLayout LayOut(std::vector<Letter> letters, const TextStyle& style, Vec2 box);

}  // namespace Engine
