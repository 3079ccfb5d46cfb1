/*
 * Reads the few root attributes that a sprite needs by plain text search and leaves the real
 * parsing to SDL_image when the texture is drawn. A bad size therefore throws at once, whereas a
 * drawing that fails later is logged and replaced by a single pixel.
 */
#include "engine/ui/Svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/AssetError.h"
#include "engine/ui/SurfaceCopy.h"

namespace Engine {
namespace {

/// A small drawing is rasterised finer than its size, since it may be shown at any.
constexpr float LeastPixels = 192;
constexpr float LargestSide = 4096;

/// The first four numbers of an attribute of the root element; zero for those that it lacks.
Vec4 RootNumbers(std::string_view svg, const std::string& attribute) {
    // Without an "<svg" the root is empty, and so every number comes out zero.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    std::string root(svg.substr(start, svg.find('>', start) - start));
    // Attributes may stand on new lines and numbers may be parted by commas; plain spaces serve
    // both searches below.
    std::ranges::replace_if(
        root, [](unsigned char c) { return std::isspace(c) || c == ','; }, ' ');

    Vec4 numbers(0);
    // The leading space keeps "width" from matching inside "stroke-width".
    if (const std::size_t at = root.find(' ' + attribute + '='); at != std::string::npos) {
        std::istringstream value(root.substr(at + attribute.size() + 2));
        // The ignored character is the opening quote. A list that ends early leaves the rest at
        // zero.
        value.ignore() >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    }
    return numbers;
}

Bitmap Draw(const std::string& svg, const std::string& name, Vec2 size) {
    // A whole factor keeps the proportions: 24 by 24 is drawn at 192 by 192, 100 by 50 at 200 by
    // 100.
    const Vec2 pixels = size * std::ceil(LeastPixels / std::max(size.x, size.y));
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap =
        TakeSurface(IMG_LoadSizedSVG_RW(source, static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
    // The loader does not close the stream itself.
    SDL_RWclose(source);
    if (!bitmap.pixels.empty()) return bitmap;
    Log::Error(name + ": cannot be drawn");
    return {1, 1};
}

}  // namespace

Sprite ParseSvg(const std::string& svg, const std::string& name) {
    Vec2 size(RootNumbers(svg, "width").x, RootNumbers(svg, "height").x);
    if (size.x == 0 || size.y == 0) {
        const Vec4 viewBox = RootNumbers(svg, "viewBox");
        size = {viewBox.z, viewBox.w};
    }
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide) {
        throw AssetError(name, "width and height", "must be from 1 to 4096");
    }
    const Vec4 border = RootNumbers(svg, "data-border");
    return {std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y),
                                      [=] { return Draw(svg, name, size); }),
            {border.x, border.y, border.z, border.w}};
}

}  // namespace Engine
