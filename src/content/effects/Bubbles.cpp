/*
 * Makes comic bubbles by drawing a word or an emoji into a bubble picture. SpeechBubble and
 * ThoughtBubble each hand Filled a function that yields the contents, and Filled wraps it in a
 * cached texture whose pixels come from Fill.
 */
#include "content/effects/Bubbles.h"

#include <fmt/core.h>

#include "content/effects/EffectKit.h"
#include "engine/core/AssetCache.h"
#include "engine/math/Scalar.h"
#include "engine/ui/TextRaster.h"

namespace Content::Fx {
namespace {

/// The middle of a bubble's body, from the top; the tail hangs below it.
constexpr float BodyHeightShare = 0.465f;

constexpr Vec2 WordBox{196, 110};
constexpr TextStyle WordStyle{
    .size = 84, .wrap = false, .shrinkToFit = true, .weight = 0.045f, .outline = 0.08f, .outlineColor = Ink};

// Works on its own copy of the bubble, tinting the picture but not the contents. Contents keep
// their size and are centred on the body: in a bubble 256 high the middle is row 119, so contents
// 110 high start at row 64. Whatever falls outside the bubble is dropped.
Bitmap Fill(Bitmap bubble, Color tint, const Bitmap& contents) {
    const int left = (bubble.width - contents.width) / 2;
    const int top =
        static_cast<int>(static_cast<float>(bubble.height) * BodyHeightShare) - contents.height / 2;
    for (int row = 0; row < bubble.height; ++row) {
        for (int x = 0; x < bubble.width; ++x) {
            Color color = ToColor(bubble.At(x, row)) * tint;
            if (x >= left && x < left + contents.width && row >= top && row < top + contents.height) {
                const Color over = ToColor(contents.At(x - left, row - top));
                color = Lerp(color, over.WithAlpha(1), over.a);
            }
            bubble.At(x, row) = ToPixel(color);
        }
    }
    return bubble;
}

TexturePtr Filled(std::string_view name, std::string_view picture, Color tint,
                  std::function<Bitmap()> contents) {
    // The key holds the picture and the name but not the tint, so keep each such pair to one tint.
    return Cached<const Texture>(fmt::format("Effects/{} {}", picture, name), [&] {
        const TexturePtr bubble = Picture(picture);
        // Captures by value, so the function has what it needs even if it runs after this call has
        // returned.
        return std::make_shared<Texture>(bubble->Width(), bubble->Height(),
                                         [=] { return Fill(bubble->Pixels(), tint, contents()); });
    });
}

}  // namespace

TexturePtr SpeechBubble(const Word& word) {
    // Copies the text, since a Word only points to it and the function may outlive it.
    return Filled(word.text, word.bubble, word.fill, [text = std::string(word.text)] {
        return Rasterise(LayOut(ParseLetters(text, Markup::None), WordStyle, WordBox), WordStyle, White, 1)
            .bitmap;
    });
}

TexturePtr ThoughtBubble(std::string_view emoji) {
    return Filled(emoji, "ThoughtBubble", White, [glyph = Emoji(emoji)] { return glyph->Pixels(); });
}

}  // namespace Content::Fx
