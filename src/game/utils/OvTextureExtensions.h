#pragma once

#include <algorithm>
#include <memory>

#include "engine/render/Sprite.h"

namespace Orvane {

namespace OvTexture2DExtensions {

inline std::shared_ptr<Engine::Texture> Duplicate(const Engine::Texture& that) {
    return std::make_shared<Engine::Texture>(that.Pixels());
}

/// Every texture keeps its pixels in memory, so any duplicate can be read.
inline std::shared_ptr<Engine::Texture> DuplicateReadable(const Engine::Texture& that) {
    return Duplicate(that);
}

inline void ReplaceColor(Engine::Texture& that, Engine::Color from, Engine::Color to) {
    std::ranges::replace(that.Edit().pixels, ToPixel(from), ToPixel(to));
}

}  // namespace OvTexture2DExtensions

namespace OvSpriteExtensions {

/// Over a duplicate of the whole texture, with the pivot at its centre.
inline Engine::SpritePtr Duplicate(const Engine::Sprite& that) {
    return std::make_shared<Engine::Sprite>(Engine::Sprite{OvTexture2DExtensions::Duplicate(*that.texture)});
}

}  // namespace OvSpriteExtensions

}  // namespace Orvane
