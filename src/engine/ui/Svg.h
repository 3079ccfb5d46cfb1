#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace Engine {

/// Reads the size and border now and leaves the drawing until it is needed. `name` is for the `AssetError`.
Sprite ParseSvg(const std::string& svg, const std::string& name);

}  // namespace Engine
