/*
 * Moves the content by the finger's steps while dragged and by a decaying velocity otherwise. Drag
 * moves it at once and adds the step to a sum for the frame, while Scroll only changes the
 * velocity. OnLateUpdate turns that sum into a speed or lets the view coast, then reports a
 * changed position. Both ways of moving go through MoveContent, which applies the limits.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/ui/ScreenPlacement.h"

namespace Engine {
namespace {

/// A coasting view goes on for its speed divided by this.
constexpr float Friction = 4;
constexpr float RestingSpeed = 20;

/// How quickly the measured speed follows the finger's, per second.
constexpr float SpeedTracking = 20;
constexpr float UnitsPerNotch = 200;

}  // namespace

void ScrollView::BeginDrag(Vec2 screenPosition) {
    _dragPosition = screenPosition;
    StopMovement();
    Notify(&DragListener::OnBeginDrag, {screenPosition});
}

void ScrollView::Drag(Vec2 screenPosition) {
    if (!_dragPosition) return;
    const ScreenPlacement view = ScreenPlacement::Of(Object());
    // Both points go through the same placement, so the difference is a pure step in the view's
    // units.
    const Vec2 step = (view.ToLocal(screenPosition) - view.ToLocal(*_dragPosition)) * Axes();
    _dragPosition = screenPosition;
    Notify(&DragListener::OnDrag, {screenPosition});
    _draggedThisFrame += step;
    MoveContent(step);
}

void ScrollView::Scroll(const PointerEvent& event) {
    Notify(&DragListener::OnScroll, event);
    // Coasting covers speed divided by Friction, so multiplying by it here makes one notch travel
    // about 200 units, from a starting speed of 800.
    const Vec2 push = (vertical ? Vec2(0, 1) : Axes()) * -event.scrollDelta.y * UnitsPerNotch * Friction;
    // Turning the wheel back takes effect at once instead of first using up the old speed.
    if (glm::dot(push, _velocity) < 0) StopMovement();
    _velocity += push;
}

void ScrollView::OnStart() {
    // Without this, a content that starts away from zero would be reported as moved.
    if (content) _reportedPosition = content->AnchoredPosition();
}

void ScrollView::OnLateUpdate() {
    // Emptied before the early return, so that a skipped frame's steps do not count towards a
    // later speed.
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    const float seconds = std::min(Time::RealDelta(), Time::LongestStep);
    if (!content || seconds <= 0) return;

    if (IsDragged()) {
        // Easing lets the speed fade when the finger rests before lifting. A frame of 1/60 second
        // closes a third of the gap.
        _velocity = Lerp(_velocity, dragged / seconds, Clamp01(SpeedTracking * seconds));
    } else {
        if (glm::length(_velocity) < RestingSpeed) StopMovement();
        const float kept = std::exp(-Friction * seconds);
        // The exact distance under exponential decay, so the path does not depend on the frame
        // rate.
        MoveContent(_velocity * (1 - kept) / Friction);
        _velocity *= kept;
    }

    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(_reportedPosition, position) != position) onValueChanged.Raise(position);
}

void ScrollView::OnDisable() {
    EndDrag();
    StopMovement();
}

void ScrollView::MoveContent(Vec2 step) {
    if (!content) return;
    const Vec2 allowed = movement == ScrollMovement::Clamped ? Clamp(step) : step;
    content->SetAnchoredPosition(content->AnchoredPosition() + allowed * Axes());
}

Vec2 ScrollView::Clamp(Vec2 step) {
    // Closer to an end than this counts as at it, so that rounding cannot keep a resting view astir.
    constexpr float Tolerance = 0.01f;

    const ScreenPlacement view = ScreenPlacement::Of(Object());
    const Rect bounds = content->ScreenRect();
    // The steps that would bring the upper right and the lower left corners together. For a view
    // from 0 to 100 and content from -50 to 150, they are -50 and 50.
    const Vec2 least = view.rect.max - view.ToLocal(bounds.max);
    const Vec2 most = view.rect.min - view.ToLocal(bounds.min);
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view has its limits reversed: from 0 to 40 in that view they
        // are 60 and 0, and a pivot of 1 picks 60, flush with the far side.
        const float allowed = least[axis] > most[axis] ? Lerp(most[axis], least[axis], content->pivot[axis])
                                                       : std::clamp(step[axis], least[axis], most[axis]);
        // An axis that meets its limit loses its speed, while the other coasts on.
        if (allowed != step[axis]) _velocity[axis] = 0;
        step[axis] = std::abs(allowed) < Tolerance ? 0 : allowed;
    }
    return step;
}

void ScrollView::Notify(void (DragListener::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (int i = 0; i < Object().ComponentCount(); ++i) {
        Component& component = Object().ComponentAt(i);
        auto* listener = dynamic_cast<DragListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) Guarded([&] { (listener->*hook)(event); });
    }
}

}  // namespace Engine
