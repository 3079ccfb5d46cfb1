/*
 * Draws a laid-out text into one bitmap. Glyphs are first added up in coverage masks, one for each
 * pair of colour and weight. The masks are then thickened and blended from back to front: shadows,
 * outlines, letters. Layout heights run upwards and bitmap rows downwards, so the vertical
 * direction is flipped on the way.
 */
#include "engine/ui/TextRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/ui/Coverage.h"
#include "engine/ui/Typeface.h"

namespace Engine {
namespace {

/// Glyphs are drawn at least this large and averaged down, which places them to a fraction of a pixel.
constexpr float SampledSize = 128;
constexpr int MostSamples = 8;

/// How far accents and tails may reach beyond their line, in font sizes.
constexpr float Overhang = 0.25f;

/// The letters of one colour and weight.
struct Ink {
    Color color;
    bool bold;
    Coverage coverage;
};

/// `pen` is in pixels from the upper left corner.
void AddGlyph(Coverage& coverage, char32_t code, Vec2 pen, float pixelSize) {
    // At 48 pixels this gives 3 samples a side and a glyph drawn at 144; at 10 pixels, 13 is
    // capped to 8; from 128 pixels on it is 1.
    const int samples = std::min(static_cast<int>(std::ceil(SampledSize / pixelSize)), MostSamples);
    const auto sampled = [samples](float pixels) {
        return static_cast<int>(std::lround(pixels * static_cast<float>(samples)));
    };
    const Glyph glyph = Typeface::Of(Fonts::Letters).Render(code, std::max(sampled(pixelSize), 1));
    const int left = sampled(pen.x) + glyph.left;
    const int top = sampled(pen.y) - glyph.top;
    // With 3 samples a side, an opaque glyph pixel adds 1/9, so the nine that fall into one bitmap
    // pixel add up to 1.
    const float share = 1 / static_cast<float>(255 * samples * samples);
    for (int row = 0; row < glyph.bitmap.height; ++row) {
        for (int x = 0; x < glyph.bitmap.width; ++x) {
            const float alpha = glyph.bitmap.At(x, row).a;
            if (alpha > 0) coverage.Add((left + x) / samples, (top + row) / samples, alpha * share);
        }
    }
}

void Blend(Bitmap& bitmap, const Coverage& coverage, Color color, Vec2 offset = Vec2(0)) {
    const int right = static_cast<int>(std::lround(offset.x));
    const int up = static_cast<int>(std::lround(offset.y));
    for (int row = 0; row < bitmap.height; ++row) {
        for (int x = 0; x < bitmap.width; ++x) {
            // A shape moved right and up is read from further left and further down, and down
            // means a higher row.
            const float alpha = color.a * coverage.At(x - right, row + up);
            if (alpha <= 0) continue;
            const Color below = ToColor(bitmap.At(x, row));
            const float total = alpha + below.a * (1 - alpha);
            // Colours are not premultiplied. Over an empty pixel the ratio is 1 and the colour is
            // taken whole; alpha 0.5 over an opaque pixel mixes the two by half.
            bitmap.At(x, row) = ToPixel(Lerp(below, color, alpha / total).WithAlpha(total));
        }
    }
}

}  // namespace

TextRaster Rasterise(const TextLayout& layout, const TextStyle& style, Color color, float pixelsPerUnit) {
    const float pixelSize = layout.fontSize * pixelsPerUnit;
    const Vec2 margin = (Overhang + style.weight + style.outline + glm::abs(style.shadowOffset)) * pixelSize;
    // Rounding outwards to whole pixels keeps the margin intact and lets the returned area match
    // the bitmap exactly.
    const Vec2 min = glm::floor(layout.bounds.min * pixelsPerUnit - margin);
    const Vec2 max = glm::ceil(layout.bounds.max * pixelsPerUnit + margin);
    Bitmap bitmap(static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y));

    std::vector<Ink> inks;
    for (const Letter& letter : layout.letters) {
        const Color own = letter.color.value_or(color);
        auto ink =
            std::ranges::find_if(inks, [&](const Ink& i) { return i.color == own && i.bold == letter.bold; });
        // Inserting may move the vector's storage, so the iterator is taken anew from `insert`.
        if (ink == inks.end()) ink = inks.insert(ink, {own, letter.bold, {bitmap.width, bitmap.height}});
        const Vec2 pen = letter.pen * pixelsPerUnit;
        // The baseline is rounded to a whole pixel row, while the horizontal position keeps its
        // fraction for the sampling.
        AddGlyph(ink->coverage, letter.code, {pen.x - min.x, max.y - std::round(pen.y)}, pixelSize);
    }

    const auto grown = [&](const Ink& ink, float outline) {
        // A weight of 0.02 on a bold letter without outline, at 40 pixels, grows the strokes by
        // 0.045 * 40 = 1.8 pixels.
        return ink.coverage.Grown((style.weight + (ink.bold ? BoldWeight : 0) + outline) * pixelSize);
    };
    std::vector<Coverage> outlines;
    outlines.reserve(inks.size());
    for (const Ink& ink : inks) outlines.push_back(grown(ink, style.outline));
    // The shadows of all inks come first, so that none darkens a neighbouring letter of another
    // colour. They are cast by the outlined shape.
    for (const Coverage& shape : outlines)
        Blend(bitmap, shape, style.shadowColor, style.shadowOffset * pixelSize);
    if (style.outline > 0) {
        for (const Coverage& shape : outlines) Blend(bitmap, shape, style.outlineColor);
    }
    for (const Ink& ink : inks) Blend(bitmap, grown(ink, 0), ink.color);
    return {std::move(bitmap), {min / pixelsPerUnit, max / pixelsPerUnit}};
}

}  // namespace Engine
