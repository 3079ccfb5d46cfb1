#pragma once

#include "engine/math/Vector.h"

namespace Engine::Screen {

/// In pixels. A run without a window has a size too.
Vec2 Size();

}  // namespace Engine::Screen
