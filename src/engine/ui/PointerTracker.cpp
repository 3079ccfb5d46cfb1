/*
 * Turns touch events into button and scroll view calls, with one grip for each press on the
 * interface. Begin hit-tests once and stores what it found, so later events of that finger reach
 * the same button and view however far it strays. A grip starts as a possible click and turns into
 * a drag once the finger has gone far enough.
 */
#include "engine/ui/PointerTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Touches.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

constexpr float DragThresholdInches = 0.07f;

bool IsOver(const Button& button, Vec2 position) {
    return HitTest(position).button == &button;
}

}  // namespace

bool PointerTracker::Take(const TouchEvent& event) {
    using enum TouchEvent::Kind;
    if (event.kind == Press) return Begin(event);
    if (event.kind == Wheel) {
        ScrollView* view = HitTest(event.position).scrollView;
        if (view) view->Scroll({event.position, event.wheelDelta});
        return view != nullptr;
    }

    const auto grip = std::ranges::find(_grips, event.finger, &Grip::finger);
    if (grip == _grips.end()) return false;
    grip->Move(event.position);
    // Whatever kind is left here ends the grip, though only a release can click.
    if (event.kind != Move) {
        grip->Leave(event);
        _grips.erase(grip);
    }
    return true;
}

bool PointerTracker::Begin(const TouchEvent& event) {
    const UiHit hit = HitTest(event.position);
    if (!hit) return false;
    if (hit.button) hit.button->SetHeld(true);
    if (hit.scrollView) hit.scrollView->StopMovement();
    _grips.push_back({event.finger, event.position, event.position, hit.button, hit.scrollView});
    return true;
}

void PointerTracker::Grip::Move(Vec2 to) {
    if (std::exchange(position, to) == to) return;

    const bool farEnough = glm::distance(to, pressPosition) > DragThresholdInches * Touches::PixelsPerInch();
    if (farEnough && !dragging && scrollView && scrollView->IsActiveAndEnabled()) {
        // The button goes even when another finger already drags the view, so this touch can no
        // longer click.
        if (button) std::exchange(button, nullptr)->SetHeld(false);
        // A view follows one finger at a time.
        dragging = !scrollView->IsDragged();
        // Starting from the press position lets the Drag below make up the threshold: at 200
        // pixels per inch, that is 14 pixels.
        if (dragging) scrollView->BeginDrag(pressPosition);
    }
    if (dragging && scrollView) scrollView->Drag(to);
    if (button) button->SetHeld(IsOver(*button, to));
}

void PointerTracker::Grip::Leave(const TouchEvent& event) const {
    if (dragging && scrollView) scrollView->EndDrag();
    if (!button) return;
    button->SetHeld(false);
    // Take has already called Move, so `position` is where the finger lifted.
    if (event.kind == TouchEvent::Kind::Release && IsOver(*button, position)) {
        Guarded([this] { button->Click(); });
    }
}

}  // namespace Engine
