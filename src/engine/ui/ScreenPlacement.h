#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"

namespace Engine {

inline bool IsEmpty(const Rect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// Where an interface object lies: its rectangle about its pivot, and the map from there to screen pixels.
struct ScreenPlacement {
    Rect rect;
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    /// Pixels per unit of the canvas, whatever the objects in between are scaled by.
    float canvasScale = 1;

    static ScreenPlacement Of(const SceneObject& object);

    /// What the object's anchors refer to: its parent, or the screen for a canvas or a root.
    static ScreenPlacement Around(const SceneObject& object);

    /// Places an object that this surrounds.
    ScreenPlacement Inner(const SceneObject& object) const;

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }

    /// Zero when the object is scaled flat.
    Vec2 ToLocal(Vec2 pixels) const;

    bool Contains(Vec2 pixels) const { return Area() != 0 && rect.Contains(ToLocal(pixels)); }
    Rect ScreenBounds() const;

private:
    float Area() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace Engine
