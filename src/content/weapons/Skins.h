#pragma once

#include <array>

#include "engine/render/Sprite.h"

namespace Content {

inline constexpr int SkinCount = 4;

/// By skin index; the first is the one a new player has. Ownership is stored under these labels.
inline constexpr std::array<const char*, SkinCount> BowSkinLabels{"Classic", "Cupid", "Candy", "Galaxy"};
inline constexpr std::array<const char*, SkinCount> ArrowSkinLabels{"Classic", "Cupid", "Candy", "Rocket"};

/// Square pictures of the real models, on a transparent ground.
Engine::SpritePtr BowSkinPicture(int skin);
Engine::SpritePtr ArrowSkinPicture(int skin);
Engine::SpritePtr PistolPicture();
Engine::SpritePtr RiflePicture();
Engine::SpritePtr GrenadeLauncherPicture();

}  // namespace Content
