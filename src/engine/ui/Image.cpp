/*
 * Draws a sprite as up to nine quads: fixed corners, with edges and a middle that stretch. `Paint`
 * cuts the rectangle and the texture at matching places, then trims each slice to the filled part.
 * Plain and aspect-preserving images use the same fill, but the plain one needs no slices.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// The corners of the nine slices along a rectangle's diagonal.
using Cuts = std::array<Vec2, 4>;

// Four cuts per axis: a width of 100 with borders of 10 and 20 is cut at 0, 10, 80 and 100.
Cuts Slice(Rect rect, const SpriteBorder& border, Vec2 scale) {
    return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
            rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

Rect Cell(const Cuts& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

/// Corners that do not fit shrink together, so that they stay round.
float BorderScale(const SpriteBorder& border, Vec2 size) {
    const Vec2 needed(border.left + border.right, border.bottom + border.top);
    // Borders of 40 in a size of 20 give 0.5. Where they fit, the divisor is the size itself and
    // the scale is 1. The size must not be zero, which `Paint` ensures by returning early.
    const Vec2 scale = size / glm::max(needed, size);
    return std::min(scale.x, scale.y);
}

Rect Fitted(Rect rect, Vec2 proportions) {
    const Vec2 scale = rect.Size() / proportions;
    // The smaller scale makes both sides fit: a 50 by 50 sprite in 200 by 100 gets 50 * 2 / 2 = 50
    // each way from the centre, a square of 100.
    const Vec2 reach = proportions * std::min(scale.x, scale.y) / 2.0f;
    return {rect.Center() - reach, rect.Center() + reach};
}

Rect Filled(Rect rect, FillDirection direction, float amount) {
    // The cut is made on the side towards which the image grows: at 0.25, a width of 100 filling
    // to the right loses 75 from its right side.
    const Vec2 missing = rect.Size() * (1 - amount);
    switch (direction) {
        case FillDirection::Right: rect.max.x -= missing.x; break;
        case FillDirection::Left: rect.min.x += missing.x; break;
        case FillDirection::Up: rect.max.y -= missing.y; break;
        case FillDirection::Down: rect.min.y += missing.y; break;
    }
    return rect;
}

}  // namespace

void Image::Paint(Painter& painter) const {
    Rect rect = painter.Place().rect;
    if (IsEmpty(rect) || _fillAmount == 0) return;
    if (!sprite || !sprite->texture) {
        if (!preserveAspect) painter.Draw(nullptr, Filled(rect, fillDirection, _fillAmount), color);
        return;
    }

    const Vec2 spriteSize = sprite->texture->Size();
    if (preserveAspect) rect = Fitted(rect, spriteSize);
    const SpriteBorder border = preserveAspect ? SpriteBorder{} : sprite->border;
    const Cuts areas = Slice(rect, border, Vec2(BorderScale(border, rect.Size())));
    // Uses the border without `BorderScale`, so that a shrunken corner still shows its whole part
    // of the texture.
    const Cuts uvs = Slice({{0, 0}, {1, 1}}, border, 1.0f / spriteSize);
    const Rect filled = Filled(rect, fillDirection, _fillAmount);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area = Cell(areas, column, row);
            const Rect shown = Intersection(area, filled);
            if (IsEmpty(shown)) continue;
            const Rect uv = Cell(uvs, column, row);
            const auto uvAt = [&](Vec2 point) {
                // Trims the texture by the same share as the slice, so a partial fill reveals the
                // picture instead of squeezing it. The division is sound because an empty area has
                // been skipped above.
                return uv.min + uv.Size() * (point - area.min) / area.Size();
            };
            painter.Draw(sprite->texture, shown, color, {uvAt(shown.min), uvAt(shown.max)});
        }
    }
}

}  // namespace Engine
