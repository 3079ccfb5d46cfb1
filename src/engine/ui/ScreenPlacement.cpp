/*
 * Works out a placement by climbing from the object to its canvas or root, then applying Inner to
 * each object on the way back down. Nothing is cached, so a call costs one step for each level.
 */
#include "engine/ui/ScreenPlacement.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

ScreenPlacement ScreenPlacement::Of(const SceneObject& object) {
    return Around(object).Inner(object);
}

ScreenPlacement ScreenPlacement::Around(const SceneObject& object) {
    const Canvas* canvas = object.Find<Canvas>();
    if (!canvas && object.Parent()) return Of(*object.Parent());

    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Vec2 center = Screen::Size() / 2.0f;
    // The origin is the middle of the screen. With 1920 by 1080 pixels and a scale of 2, the
    // rectangle runs from (-480, -270) to (480, 270).
    return {{-center / scale, center / scale}, center, {scale, 0}, {0, scale}, scale};
}

ScreenPlacement ScreenPlacement::Inner(const SceneObject& object) const {
    Vec2 size = rect.Size();
    Vec2 anchor = rect.Center();
    Vec2 pivot(0.5f);
    if (const RectTransform* own = object.Find<RectTransform>(); own && !object.Find<Canvas>()) {
        const Vec2 span = own->anchorMax - own->anchorMin;
        pivot = own->pivot;
        anchor = rect.min + size * (own->anchorMin + span * pivot);
        // Anchors at 0 and 1 in a parent 200 wide, with a `sizeDelta` of -20, give a width of 180.
        size = size * span + own->sizeDelta;
    }

    const auto toScreen = [&](Vec3 axis) {
        // Scale comes before rotation, so it follows the object's own axes; the surrounding axes
        // then carry the result to pixels.
        const Vec3 turned = object.LocalRotation() * (axis * object.LocalScale());
        return xAxis * turned.x + yAxis * turned.y;
    };
    return {{-pivot * size, (1.0f - pivot) * size},
            ToScreen(anchor + Vec2(object.LocalPosition())),
            toScreen(Axis::Right),
            toScreen(Axis::Up),
            canvasScale};
}

Vec2 ScreenPlacement::ToLocal(Vec2 pixels) const {
    if (Area() == 0) return Vec2(0);
    const Vec2 way = pixels - origin;
    // This inverts the two axes, which is why a zero area has to return earlier.
    return Vec2(way.x * yAxis.y - way.y * yAxis.x, way.y * xAxis.x - way.x * xAxis.y) / Area();
}

Rect ScreenPlacement::ScreenBounds() const {
    const Vec2 center = ToScreen(rect.Center());
    // Half the extent of a turned rectangle is the sum of what both sides reach along each screen
    // axis.
    const Vec2 reach = (glm::abs(xAxis * rect.Size().x) + glm::abs(yAxis * rect.Size().y)) / 2.0f;
    return {center - reach, center + reach};
}

}  // namespace Engine
