#pragma once

#include <optional>

#include "engine/ui/DragListener.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class ScrollMovement { Unrestricted, Clamped };

/// Moves `content` with drags and wheel turns that begin in its object's rectangle, and lets it coast in real
/// time. A `RectClip` beside it hides what lies outside.
class ScrollView : public Component {
public:
    /// A descendant, at the view's own scale.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;

    /// Clamped content covers the view; where it is the smaller, its pivot says which side it rests at.
    ScrollMovement movement = ScrollMovement::Clamped;

    /// Raised with the content's anchored position, once in each frame in which it changed.
    Event<Vec2> onValueChanged;

    /// In canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }

    /// What the pointer does. Wheeling away from the user moves the content down, or left in a row.
    void BeginDrag(Vec2 screenPosition);
    void Drag(Vec2 screenPosition);
    void EndDrag() { _dragPosition.reset(); }
    void Scroll(const PointerEvent& event);
    bool IsDragged() const { return _dragPosition.has_value(); }

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    void MoveContent(Vec2 step);
    Vec2 Clamp(Vec2 step);
    void Notify(void (DragListener::*hook)(const PointerEvent&), const PointerEvent& event);

    std::optional<Vec2> _dragPosition;
    Vec2 _draggedThisFrame{0};
    Vec2 _velocity{0};
    Vec2 _reportedPosition{0};
};

}  // namespace Engine
