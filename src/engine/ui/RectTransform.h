#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace Engine {

/// The rectangle of an interface object, in canvas units with y up. The object's local position places the
/// pivot relative to the anchors, and its local scale and z rotation apply about the pivot. An object without
/// one fills its parent. Everything is computed on demand, whether the object is active or not.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};

    /// A fraction of this rectangle.
    Vec2 pivot{0.5f};

    /// The size beyond the span of the anchors.
    Vec2 sizeDelta{100};

    Vec2 Size() const;

    /// The object's local position without its z.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The lower left corner relative to `anchorMin`; setting it leaves the opposite corner in place.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);

    /// The upper right corner relative to `anchorMax`.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    /// The pivot in screen pixels.
    Vec2 ScreenPosition() const;

    /// The upright bounds in screen pixels.
    Rect ScreenRect() const;

    /// The pivot in canvas units from the screen's lower left corner.
    Vec2 CanvasPosition() const;

private:
    void SetOffsets(Vec2 min, Vec2 max);
};

}  // namespace Engine
