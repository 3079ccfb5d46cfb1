#pragma once

#include "engine/render/Bitmap.h"

struct SDL_Surface;

namespace Engine {

/// Copies a surface and frees it. Null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace Engine
