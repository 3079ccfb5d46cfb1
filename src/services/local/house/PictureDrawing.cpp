/*
 * Draws emoji, text and pills straight into a bitmap, with rows counted downwards. Emoji and text
 * end in Lay, which scales one bitmap over another; LayPill works out its own coverage pixel by
 * pixel, and LayTag sets text on a pill. Both blend with the pixels already there, so what is laid
 * later covers what came earlier.
 */
#include "services/local/house/PictureDrawing.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/TextRaster.h"
#include "services/local/house/HouseStyle.h"

namespace Services::House {
namespace {

TextStyle StyleOf(float size, bool wrap) {
    return {.size = size,
            .align = HorizontalAlign::Left,
            .wrap = wrap,
            .shrinkToFit = true,
            .lineSpacing = 1.05f,
            .weight = 0.03f,
            .outline = 0.09f,
            .outlineColor = Ink.WithAlpha(0.55f)};
}

/// White text set in a box whose top left corner is `corner`.
void LayLayout(Bitmap& picture, const TextLayout& layout, const TextStyle& style, Vec2 corner, float height) {
    const TextRaster raster = Rasterise(layout, style, White, 1);
    // Text space has y upwards and the picture downwards, so the raster's top is measured up from
    // the box's lower edge: in a box 100 high at y 20, a top of 90 lands on row 30.
    const Vec2 at{corner.x + raster.area.min.x, corner.y + height - raster.area.max.y};
    Lay(picture, raster.bitmap, at, Vec2(raster.bitmap.width, raster.bitmap.height));
}

}  // namespace

void Lay(Bitmap& picture, const Bitmap& over, Vec2 corner, Vec2 size) {
    for (int row = std::max(0, static_cast<int>(corner.y));
         row < std::min(picture.height, static_cast<int>(corner.y + size.y)); ++row) {
        for (int x = std::max(0, static_cast<int>(corner.x));
             x < std::min(picture.width, static_cast<int>(corner.x + size.x)); ++x) {
            // Takes the nearest source pixel: 10 columns into a 100 wide bitmap drawn 50 wide
            // reads column 20. The clamp covers a fractional corner, where the first column starts
            // left of it.
            const int sx =
                std::clamp(static_cast<int>((x - corner.x) / size.x * over.width), 0, over.width - 1);
            const int sy =
                std::clamp(static_cast<int>((row - corner.y) / size.y * over.height), 0, over.height - 1);
            const Color top = ToColor(over.At(sx, sy));
            const Color below = ToColor(picture.At(x, row));
            // The alpha goes into the blend weight, not the colour, so an opaque picture stays
            // opaque.
            picture.At(x, row) = ToPixel(Lerp(below, top.WithAlpha(1), top.a));
        }
    }
}

void LayEmoji(Bitmap& picture, const char* emoji, Vec2 center, float size) {
    const Bitmap& glyph = Sprites::Emoji(emoji)->texture->Pixels();
    // The size given is the width; the height follows the glyph's proportions.
    const Vec2 extent{size, size * static_cast<float>(glyph.height) / static_cast<float>(glyph.width)};
    Lay(picture, glyph, center - extent / 2.0f, extent);
}

void LayText(Bitmap& picture, std::string_view text, Vec2 corner, Vec2 box, float size) {
    const TextStyle style = StyleOf(size, true);
    LayLayout(picture, LayOut(ParseLetters(text, Markup::None), style, box), style, corner, box.y);
}

void LayPill(Bitmap& picture, Vec2 corner, Vec2 size, float radius, Color color) {
    // Unlike Lay this does not clip, so the pill must lie within the picture.
    for (int row = static_cast<int>(corner.y); row < static_cast<int>(corner.y + size.y); ++row) {
        for (int x = static_cast<int>(corner.x); x < static_cast<int>(corner.x + size.x); ++x) {
            const Vec2 point = Vec2(x, row) + 0.5f;
            // This is the nearest point of the pill shrunk by its radius, so the distance to it
            // rounds the corners. At radius 28 a distance of 27.5 covers fully, 28 by half and
            // 28.5 not at all.
            const Vec2 inner = glm::clamp(point, corner + radius, corner + size - radius);
            const float cover = std::clamp(radius + 0.5f - glm::length(point - inner), 0.0f, 1.0f);
            const Color below = ToColor(picture.At(x, row));
            picture.At(x, row) = ToPixel(Lerp(below, color.WithAlpha(1), color.a * cover));
        }
    }
}

void LayTag(Bitmap& picture, std::string_view text, const Tag& tag) {
    const TextStyle style = StyleOf(tag.textSize, false);
    // Laid out at the greatest width first, since the tag's own width comes from the text.
    const TextLayout layout =
        LayOut(ParseLetters(text, Markup::None), style, {tag.most - 2 * tag.padding, tag.height});
    const float inked = layout.bounds.Size().x;
    const float width = std::clamp(inked + 2 * tag.padding, tag.least, tag.most);
    const Vec2 corner = tag.corner - Vec2(tag.leftward ? width : 0, 0);
    LayPill(picture, corner, {width, tag.height}, std::min(28.0f, tag.height / 2), tag.color);
    // Centres the ink: 120 of ink in a width of 200 starts 40 in, once the layout's own left
    // offset is taken off.
    const float left = corner.x + (width - inked) / 2 - layout.bounds.min.x;
    LayLayout(picture, layout, style, {left, corner.y}, tag.height);
}

}  // namespace Services::House
