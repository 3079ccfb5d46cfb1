#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Content::Ui {

inline constexpr Engine::Vec2 ReferenceSize{1248, 2688};

/// No button is smaller on either side.
inline constexpr float SmallestButton = 130;

/// Points of a parent, as fractions of its rectangle.
namespace Anchor {
inline constexpr Engine::Vec2 TopLeft{0, 1};
inline constexpr Engine::Vec2 Top{0.5f, 1};
inline constexpr Engine::Vec2 TopRight{1, 1};
inline constexpr Engine::Vec2 Left{0, 0.5f};
inline constexpr Engine::Vec2 Center{0.5f, 0.5f};
inline constexpr Engine::Vec2 Right{1, 0.5f};
inline constexpr Engine::Vec2 BottomLeft{0, 0};
inline constexpr Engine::Vec2 Bottom{0.5f, 0};
inline constexpr Engine::Vec2 BottomRight{1, 0};

/// Where a screen's main button goes, so that the thumb never travels.
inline constexpr Engine::Vec2 Thumb{0.5f, 0.22f};
}  // namespace Anchor

/// A place in a parent. The pivot is always the middle, so scale tweens grow from there.
struct Box {
    Engine::Vec2 anchorMin;
    Engine::Vec2 anchorMax;
    Engine::Vec2 offset;
    Engine::Vec2 size;  ///< Beyond the span of the anchors.
};

/// A fixed size, with its middle `offset` from the anchor (y up).
inline Box At(Engine::Vec2 anchor, Engine::Vec2 offset, Engine::Vec2 size) {
    return {anchor, anchor, offset, size};
}

inline Box At(Engine::Vec2 anchor, Engine::Vec2 offset, float side) {
    return At(anchor, offset, Engine::Vec2(side));
}

/// The parent, less a margin on each side.
inline Box Inset(float left, float bottom, float right, float top) {
    return {Anchor::BottomLeft,
            Anchor::TopRight,
            {(left - right) / 2, (bottom - top) / 2},
            {-left - right, -bottom - top}};
}

inline Box Fill(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}

/// As wide as the parent less a margin on both sides, with its middle `y` above the anchor.
inline Box Row(Engine::Vec2 anchor, float y, float height, float margin = 0) {
    return {{0, anchor.y}, {1, anchor.y}, {0, y}, {-2 * margin, height}};
}

/// Makes `object` a canvas that shows the whole reference rectangle in a window of any shape.
Engine::Canvas& MakeScreen(Engine::SceneObject& object, int sortOrder = 0);

/// Gives `object` a rectangle, or moves the one it has: for the root of a template.
Engine::RectTransform& Place(Engine::SceneObject& object, const Box& box);

Engine::SceneObject& AddRect(Engine::SceneObject& parent, std::string name, const Box& box = Fill());

}  // namespace Content::Ui
