#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace Content::Ui {

/// One picture of a collage. Lengths are fractions of the collage's side, from its middle, with y up.
struct Cutout {
    Engine::SpritePtr sprite;
    Engine::Vec2 center{0};
    float width = 1;
    float degrees = 0;  ///< Anticlockwise.
    float outline = 0;  ///< In ink.
};

/// Pictures pasted over one another, first to last, as one square sprite. It is made when first drawn.
Engine::SpritePtr Collage(std::vector<Cutout> cutouts);

}  // namespace Content::Ui
