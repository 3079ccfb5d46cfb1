/*
 * Paints a 640 by 360 picture for a creative and hands it out as a cached texture. `Poster` first
 * puts the texts into the current language, then builds the cache key from the creative's id and
 * those texts, so a change of words leads to another texture. The painting is a callback given to
 * the texture: backdrop first, then the emoji, then the texts and the two pills, each over what is
 * already there.
 */
#include "services/local/house/Poster.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/core/AssetCache.h"
#include "engine/math/Scalar.h"
#include "services/local/house/HouseStyle.h"
#include "services/local/house/PictureDrawing.h"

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
    // An empty translator leaves the keys themselves as the texts.
    const auto say = [&translate](const char* key) { return translate ? translate(key) : std::string(key); };
    return {say(creative.headline), say(creative.line), say("Play now"), say("Ad")};
}

/// The creative's backdrop, with a sunburst behind the hero and a glow round it.
Bitmap Backdrop(const Creative& creative) {
    Bitmap picture(Width, Height);
    for (int row = 0; row < Height; ++row) {
        // Divided by 359, not 360, so that the bottom row reaches `deep` exactly.
        const Color base = Lerp(creative.light, creative.deep, static_cast<float>(row) / (Height - 1));
        for (int x = 0; x < Width; ++x) {
            const Vec2 offset = Vec2(x, row) - HeroCenter;
            // The angle round the hero, moved from -0.5..0.5 to 0..1.
            const float turn = std::atan2(offset.y, offset.x) / (2 * std::numbers::pi_v<float>)+0.5f;
            // Cuts the circle into 28 sectors and lightens the even ones, which makes 14 rays.
            // Straight right of the hero `turn` is 0.5, so the sector is 14 and lies in a ray.
            const bool ray = static_cast<int>(turn * Rays * 2) % 2 == 0;
            // Full within 60 pixels of the hero, a half at 135, gone from 210 on.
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
    // Reads the first three extras, so a creative has to have that many.
    for (std::size_t i = 0; i < around.size(); ++i) LayEmoji(picture, creative.extras[i], around[i], 70);

    LayText(picture, words.headline, {318, 46}, {300, 150}, 66);
    LayText(picture, words.line, {320, 196}, {290, 64}, 30);
    LayTag(picture, words.play,
           {.corner = {322, 274},
            .height = 56,
            .least = 196,
            .most = 296,
            .padding = 24,
            .textSize = 32,
            .color = Green});
    LayTag(picture, words.ad,
           {.corner = {626, 14},
            .leftward = true,
            .height = 34,
            .least = 58,
            .most = 160,
            .padding = 11,
            .textSize = 24,
            .color = Ink.WithAlpha(0.45f)});
    return picture;
}

}  // namespace

TexturePtr Poster(const Creative& creative, const Translator& translate) {
    Wording words = WordingOf(creative, translate);
    const std::string key = fmt::format("House/Poster {}: {} | {} | {} | {}", creative.id, words.headline,
                                        words.line, words.play, words.ad);
    // The painter keeps a reference to the creative, which must therefore live as long as the
    // painter may run. The words are moved into it only after the key has been made from them.
    return Cached<const Texture>(key, [&] {
        return std::make_shared<Texture>(
            Width, Height, [&creative, words = std::move(words)] { return Paint(creative, words); });
    });
}

}  // namespace Services::House
