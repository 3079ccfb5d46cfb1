#include "engine/render/Texture.h"

namespace Engine {

Texture::Texture(Bitmap pixels) : _width(pixels.width), _height(pixels.height), _pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> make)
    : _width(width), _height(height), _make(std::move(make)) {}

Texture::Texture(int width, int height) : Texture(width, height, [=] { return Bitmap(width, height); }) {}

const Bitmap& Texture::Pixels() const {
    // Taken first, so that a maker that throws is not tried again in every frame.
    if (_make) _pixels = std::exchange(_make, nullptr)();
    return _pixels;
}

Bitmap& Texture::Edit() {
    Pixels();
    ++_version;
    return _pixels;
}

}  // namespace Engine
