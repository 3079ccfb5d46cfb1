/*
 * Converts a surface of whatever pixel format to RGBA, owning it from the null check on.
 */
#include "engine/ui/SurfaceCopy.h"

#include <memory>

#include <SDL_surface.h>

namespace Engine {

Bitmap TakeSurface(SDL_Surface* surface) {
    if (!surface) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owner(surface, SDL_FreeSurface);
    Bitmap bitmap(surface->w, surface->h);
    // Source rows may be padded, so they step by the surface's pitch, while the bitmap's rows are
    // packed.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                      surface->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

}  // namespace Engine
