#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// The margins of a sliced sprite that keep their size while its middle stretches, in the texture's pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A whole texture as a picture of the interface.
struct Sprite {
    TexturePtr texture;
    SpriteBorder border{};
    Vec2 pivot{0.5f};  ///< As a share of the size, from the lower left corner.
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
