#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"

/// What the house pictures are drawn with. Positions are in the picture's pixels, from its top left corner.
namespace Services::House {

/// `over` laid on `picture` with its top left corner at `corner`, stretched to `size` pixels.
void Lay(Engine::Bitmap& picture, const Engine::Bitmap& over, Engine::Vec2 corner, Engine::Vec2 size);

void LayEmoji(Engine::Bitmap& picture, const char* emoji, Engine::Vec2 center, float size);

/// White left-aligned text in a box whose top left corner is `corner`, shrunk to fit it.
void LayText(Engine::Bitmap& picture, std::string_view text, Engine::Vec2 corner, Engine::Vec2 box,
             float size);

/// A rounded rectangle of one colour, `radius` pixels round the corners.
void LayPill(Engine::Bitmap& picture, Engine::Vec2 corner, Engine::Vec2 size, float radius,
             Engine::Color color);

/// A pill round one line of text, as wide as the words of the language need.
struct Tag {
    Engine::Vec2 corner;    ///< The top one on the side that stays put.
    bool leftward = false;  ///< Grows to the left of `corner` rather than to the right.
    float height = 0;
    float least = 0;
    float most = 0;
    float padding = 0;
    float textSize = 0;
    Engine::Color color;
};

/// Its text in white on one line, shrunk when even the widest pill is too narrow.
void LayTag(Engine::Bitmap& picture, std::string_view text, const Tag& tag);

}  // namespace Services::House
