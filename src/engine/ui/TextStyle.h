#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class Markup { None, Tags };

/// `weight`, `outline` and `shadowOffset` are fractions of the font size, so they shrink with the text.
struct TextStyle {
    float size = 48;  ///< In canvas units.
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    /// Breaks lines between words at the rectangle's width. A line feed always breaks.
    bool wrap = true;

    /// Lowers the size until the text fits the rectangle.
    bool shrinkToFit = false;

    float lineSpacing = 1.2f;  ///< From baseline to baseline, in font sizes.
    float weight = 0;          ///< Thickens every stroke by this much on each side.
    float outline = 0;         ///< How far the outline reaches beyond the strokes.
    Color outlineColor = Transparent;
    Vec2 shadowOffset{0};
    Color shadowColor = Transparent;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
