/*
 * Writes a bitmap as a PNG by lending its pixels to an SDL surface that SDL_image then encodes.
 */
#include "engine/render/Bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace Engine {

void SavePng(const Bitmap& bitmap, const std::string& path) {
    constexpr int PixelBytes = sizeof(Pixel);
    // The surface borrows the pixels without copying, and freeing it leaves them alone. RGBA32
    // names the order of bytes in memory, as in `Pixel`.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 8 * PixelBytes, bitmap.width * PixelBytes,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace Engine
