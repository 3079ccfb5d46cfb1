/*
 * Answers each question about size and screen position from a fresh ScreenPlacement, and works out
 * offsets from the local position, `sizeDelta` and `pivot`. Each offset setter reads the opposite
 * corner before SetOffsets changes both size and position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/ScreenPlacement.h"

namespace Engine {

Vec2 RectTransform::Size() const {
    return ScreenPlacement::Of(Object()).rect.Size();
}

Vec2 RectTransform::AnchoredPosition() const {
    return Object().LocalPosition();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({position, Object().LocalPosition().z});
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta * pivot;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    SetOffsets(offset, OffsetMax());
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

Vec2 RectTransform::ScreenPosition() const {
    return ScreenPlacement::Of(Object()).origin;
}

Rect RectTransform::ScreenRect() const {
    return ScreenPlacement::Of(Object()).ScreenBounds();
}

Vec2 RectTransform::CanvasPosition() const {
    const ScreenPlacement placement = ScreenPlacement::Of(Object());
    return placement.origin / placement.canvasScale;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size comes first because the position uses it. Corners (10, 0) and (110, 40) with a
    // central pivot give size (100, 40) and position (60, 20).
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

}  // namespace Engine
