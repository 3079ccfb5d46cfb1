#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

/// Where sprites come from. Each is shared for the run and rasterised when it is first drawn.
namespace Engine::Sprites {

/// The SVG file at a resource path such as "Sprites/Icons/Play". Throws `AssetError` if there is none.
SpritePtr Load(std::string_view path);

/// From SVG text, whose root gives `width` and `height` (or a `viewBox`) in canvas units, and for a sliced
/// sprite `data-border="left bottom right top"`. Throws `AssetError` if it has no size.
SpritePtr FromSvg(const std::string& svg);

/// One colour emoji, in UTF-8; flags and other sequences too.
SpritePtr Emoji(std::string_view emoji);

/// White and sliced, with corners of `radius` canvas units; in a smaller rectangle it becomes a pill.
/// `blur` softens the edge inwards over that many units, for shadows and glows.
SpritePtr RoundedRect(float radius, float blur = 0);

/// White.
SpritePtr Circle();

/// Lets `Resources` load .svg files as sprites. `Load` does so by itself.
void AddLoader();

}  // namespace Engine::Sprites
