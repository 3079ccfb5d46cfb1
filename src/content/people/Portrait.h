#pragma once

#include "engine/render/Sprite.h"
#include "game/core/SkinScriptable.h"

namespace Content {

/// Head and shoulders of the real look, square, on a transparent ground.
Engine::SpritePtr Portrait(const Orvane::SkinPtr& look);

}  // namespace Content
