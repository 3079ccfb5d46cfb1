/*
 * Makes sprites from files, SVG text, emoji and computed shapes. The built-in ones go through
 * Cached under a text key, which has to name everything that the picture depends on, as equal keys
 * share one sprite. Lazy pairs a known side with a function that draws later, so that function
 * must own copies of what it uses.
 */
#include "engine/ui/Sprites.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/AssetCache.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Svg.h"
#include "engine/ui/Typeface.h"

namespace Engine::Sprites {
namespace {

/// The colour font's one size, made square.
constexpr int EmojiSide = 136;
constexpr int CircleSide = 512;

/// Between the corners of a sliced shape; wide enough that a minified middle takes nothing from them.
constexpr int StretchSide = 16;

Bitmap DrawEmoji(const std::string& emoji) {
    const Bitmap glyph = Typeface::Of(Fonts::Emoji).RenderColor(emoji);
    // A glyph larger than the usual side enlarges the square instead of being cut; a smaller one
    // is centred.
    const int side = std::max({glyph.width, glyph.height, EmojiSide});
    Bitmap square(side, side);
    for (int row = 0; row < glyph.height; ++row) {
        std::copy_n(&glyph.pixels[static_cast<std::size_t>(row) * glyph.width], glyph.width,
                    &square.At((side - glyph.width) / 2, (side - glyph.height) / 2 + row));
    }
    return square;
}

/// `radius` and `blur` are in pixels. The shape ends a little inside, so that its edge is filtered.
Bitmap DrawRoundedSquare(int side, float radius, float blur) {
    constexpr float Inset = 1;
    const float half = static_cast<float>(side) / 2;
    Bitmap bitmap(side, side);
    for (int row = 0; row < side; ++row) {
        for (int x = 0; x < side; ++x) {
            // How far the pixel's centre lies outside the inner square whose corners are the
            // centres of the rounding; zero along an axis within it. With side 32 and radius 8,
            // column 0 in a middle row gives 7.5.
            const Vec2 fromCore = glm::max(glm::abs(Vec2(x, row) + 0.5f - half) - (half - radius), 0.0f);
            const float depth = radius - Inset - glm::length(fromCore);
            // Without blur the edge fades over 1.5 pixels. Column 0 of that example has depth -0.5
            // and is nearly clear, while column 4 has 3.5 and is opaque.
            bitmap.At(x, row) = ToPixel(White.WithAlpha(glm::smoothstep(-0.75f, 0.75f + blur, depth)));
        }
    }
    return bitmap;
}

Sprite Lazy(int side, std::function<Bitmap()> draw, float border = 0) {
    return {std::make_shared<Texture>(side, side, std::move(draw)), {border, border, border, border}};
}

}  // namespace

SpritePtr Load(std::string_view path) {
    AddLoader();
    SpritePtr sprite = Resources::Load<Sprite>(path);
    if (!sprite) throw AssetError(fmt::format("{}.svg", path), "is missing");
    return sprite;
}

SpritePtr FromSvg(const std::string& svg) {
    return Cached<const Sprite>(svg, [&] { return ParseSvg(svg, "a built-in picture"); });
}

SpritePtr Emoji(std::string_view emoji) {
    return Cached<const Sprite>(fmt::format("Emoji {}", emoji), [&] {
        // The text is copied because the view may be gone by the time the drawing runs.
        return Lazy(EmojiSide, [text = std::string(emoji)] { return DrawEmoji(text); });
    });
}

SpritePtr RoundedRect(float radius, float blur) {
    return Cached<const Sprite>(fmt::format("RoundedRect {} {}", radius, blur), [&] {
        // Depth peaks at the corner size less 1 and the fade ends at `blur` + 0.75, so `blur` + 2
        // leaves the middle opaque. Radius 4 with blur 12 gives corners of 14 and a side of 44.
        const float corner = std::ceil(std::max(radius, blur + 2));
        const int side = 2 * static_cast<int>(corner) + StretchSide;
        return Lazy(
            side, [=] { return DrawRoundedSquare(side, corner, blur); }, corner);
    });
}

SpritePtr Circle() {
    return Cached<const Sprite>("Circle", [] {
        // A radius of half the side leaves no inner square, so the shape is a disc.
        return Lazy(CircleSide, [] { return DrawRoundedSquare(CircleSide, CircleSide / 2.0f, 0); });
    });
}

void AddLoader() {
    Resources::AddLoader<Sprite>(".svg", [](const std::string& file) {
        const std::optional<std::string> svg = Files::Read(file);
        if (!svg) throw AssetError(file, "cannot be read");
        return ParseSvg(*svg, file);
    });
}

}  // namespace Engine::Sprites
