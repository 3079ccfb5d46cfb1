#include "services/local/house/Poster.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/core/AssetCache.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/TextRaster.h"
#include "services/local/house/HouseStyle.h"

namespace Services::House {
namespace {

constexpr int Width = 640;
constexpr int Height = 360;
constexpr Vec2 HeroCenter{178, 178};
constexpr float HeroSize = 210;
constexpr int Rays = 14;

/// What a poster says, in one language.
struct Wording {
    std::string headline;
    std::string line;
    std::string play;
    std::string ad;
};

Wording WordingOf(const Creative& creative, const Translator& translate) {
    const auto say = [&translate](const char* key) { return translate ? translate(key) : std::string(key); };
    return {say(creative.headline), say(creative.line), say("Play now"), say("Ad")};
}

/// `over` laid on `picture` with its top left corner at `corner`, stretched to `size` pixels.
void Lay(Bitmap& picture, const Bitmap& over, Vec2 corner, Vec2 size) {
    for (int row = std::max(0, static_cast<int>(corner.y));
         row < std::min(Height, static_cast<int>(corner.y + size.y)); ++row) {
        for (int x = std::max(0, static_cast<int>(corner.x));
             x < std::min(Width, static_cast<int>(corner.x + size.x)); ++x) {
            const int sx =
                std::clamp(static_cast<int>((x - corner.x) / size.x * over.width), 0, over.width - 1);
            const int sy =
                std::clamp(static_cast<int>((row - corner.y) / size.y * over.height), 0, over.height - 1);
            const Color top = ToColor(over.At(sx, sy));
            const Color below = ToColor(picture.At(x, row));
            picture.At(x, row) = ToPixel(Lerp(below, top.WithAlpha(1), top.a));
        }
    }
}

void LayEmoji(Bitmap& picture, const char* emoji, Vec2 center, float size) {
    const Bitmap& glyph = Sprites::Emoji(emoji)->texture->Pixels();
    const Vec2 extent{size, size * static_cast<float>(glyph.height) / static_cast<float>(glyph.width)};
    Lay(picture, glyph, center - extent / 2.0f, extent);
}

/// Left-aligned text in a box whose top left corner is `corner`.
void LayText(Bitmap& picture, std::string_view text, Vec2 corner, Vec2 box, float size, Color color) {
    const TextStyle style{.size = size,
                          .align = HorizontalAlign::Left,
                          .shrinkToFit = true,
                          .lineSpacing = 1.05f,
                          .weight = 0.03f,
                          .outline = 0.09f,
                          .outlineColor = Ink.WithAlpha(0.55f)};
    const TextRaster raster =
        Rasterise(LayOut(ParseLetters(text, Markup::None), style, box), style, color, 1);
    const Vec2 at{corner.x + raster.area.min.x, corner.y + box.y - raster.area.max.y};
    Lay(picture, raster.bitmap, at, Vec2(raster.bitmap.width, raster.bitmap.height));
}

/// A rounded rectangle of one colour, `radius` pixels round the corners.
void LayPill(Bitmap& picture, Vec2 corner, Vec2 size, float radius, Color color) {
    for (int row = static_cast<int>(corner.y); row < static_cast<int>(corner.y + size.y); ++row) {
        for (int x = static_cast<int>(corner.x); x < static_cast<int>(corner.x + size.x); ++x) {
            const Vec2 point = Vec2(x, row) + 0.5f;
            const Vec2 inner = glm::clamp(point, corner + radius, corner + size - radius);
            const float cover = std::clamp(radius + 0.5f - glm::length(point - inner), 0.0f, 1.0f);
            const Color below = ToColor(picture.At(x, row));
            picture.At(x, row) = ToPixel(Lerp(below, color.WithAlpha(1), color.a * cover));
        }
    }
}

/// The creative's backdrop, with a sunburst behind the hero and a glow round it.
Bitmap Backdrop(const Creative& creative) {
    Bitmap picture(Width, Height);
    for (int row = 0; row < Height; ++row) {
        const Color base = Lerp(creative.light, creative.deep, static_cast<float>(row) / (Height - 1));
        for (int x = 0; x < Width; ++x) {
            const Vec2 offset = Vec2(x, row) - HeroCenter;
            const float turn = std::atan2(offset.y, offset.x) / (2 * std::numbers::pi_v<float>)+0.5f;
            const bool ray = static_cast<int>(turn * Rays * 2) % 2 == 0;
            const float glow = std::clamp(1.4f - glm::length(offset) / 150, 0.0f, 1.0f);
            Color color = Lerp(base, White, (ray ? 0.12f : 0) + glow * 0.35f);
            picture.At(x, row) = ToPixel(color.WithAlpha(1));
        }
    }
    return picture;
}

Bitmap Paint(const Creative& creative, const Wording& words) {
    Bitmap picture = Backdrop(creative);
    LayEmoji(picture, creative.hero, HeroCenter, HeroSize);
    const std::array<Vec2, 3> around{Vec2(62, 66), Vec2(292, 300), Vec2(66, 296)};
    for (std::size_t i = 0; i < around.size(); ++i) LayEmoji(picture, creative.extras[i], around[i], 70);

    LayText(picture, words.headline, {318, 46}, {300, 150}, 66, White);
    LayText(picture, words.line, {320, 196}, {290, 64}, 30, White);
    LayPill(picture, {322, 274}, {196, 56}, 28, Green);
    LayText(picture, words.play, {346, 274}, {150, 56}, 32, White);

    LayPill(picture, {568, 14}, {58, 34}, 12, Ink.WithAlpha(0.45f));
    LayText(picture, words.ad, {580, 14}, {40, 34}, 24, White);
    return picture;
}

}  // namespace

TexturePtr Poster(const Creative& creative, const Translator& translate) {
    Wording words = WordingOf(creative, translate);
    const std::string key = fmt::format("House/Poster {}: {} | {} | {} | {}", creative.id, words.headline,
                                        words.line, words.play, words.ad);
    return Cached<const Texture>(key, [&] {
        return std::make_shared<Texture>(
            Width, Height, [&creative, words = std::move(words)] { return Paint(creative, words); });
    });
}

}  // namespace Services::House
