/*
 * Turns the events of one finger into gesture states. Handle adopts a finger on its press, calls
 * OnMoved when the position changes and OnLeft when the finger goes. The pan and tap recognisers
 * decide in those two hooks which state to pass to Report, which stores it before telling the
 * listeners.
 */
#include "engine/input/Gestures.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/TouchRouter.h"
#include "engine/input/Touches.h"

namespace Engine {

void GestureRecognizer::Handle(const TouchEvent& event) {
    using enum TouchEvent::Kind;
    if (event.kind == Press && !_finger) {
        _finger = event.finger;
        _pressPosition = _position = event.position;
    }
    // An empty `_finger` differs from every number, so this also drops events that follow no
    // adopted press.
    if (_finger != event.finger) return;

    // A release at a new place counts as a movement first, so a tap can still fail on it.
    if (std::exchange(_position, event.position) != event.position) OnMoved();
    if (event.kind == Release || event.kind == Cancel) {
        OnLeft(event.kind == Cancel);
        _finger.reset();
        // Set directly and not through Report: listeners are not told of the reset.
        _state = GestureState::Possible;
    }
}

void GestureRecognizer::Report(GestureState state) {
    _state = state;
    Guarded([this] { RaiseStateUpdated(); });
}

std::optional<Vec2> GestureRecognizer::TravelBeyondThreshold() const {
    const Vec2 travel = _position - _pressPosition;
    const float length = glm::length(travel);
    const float allowed = threshold * Touches::PixelsPerInch();
    if (length <= allowed) return std::nullopt;
    // With 10 pixels allowed, a travel of (30, 40) has length 50 and is scaled by 0.8 to (24, 32).
    return travel * (1 - allowed / length);
}

void PanRecognizer::OnMoved() {
    if (State() == GestureState::Possible) {
        const std::optional<Vec2> travel = TravelBeyondThreshold();
        if (!travel) return;
        // Counted from where the threshold was crossed, so the first movement is neither lost nor a jump.
        _origin = Position() - *travel;
        _delta = _distance = Vec2(0);
        Report(GestureState::Began);
    }
    // On the first update this is the travel beyond the threshold, as `_origin` was set back by
    // it.
    _delta = Position() - _origin - _distance;
    _distance += _delta;
    Report(GestureState::Executing);
}

void PanRecognizer::OnLeft(bool /*cancelled*/) {
    _delta = Vec2(0);
    if (State() == GestureState::Executing) Report(GestureState::Ended);
}

void TapRecognizer::OnMoved() {
    if (State() == GestureState::Possible && TravelBeyondThreshold()) Report(GestureState::Failed);
}

void TapRecognizer::OnLeft(bool cancelled) {
    if (State() == GestureState::Possible) Report(cancelled ? GestureState::Failed : GestureState::Ended);
}

void Gestures::Add(const std::shared_ptr<GestureRecognizer>& recognizer) {
    World::Current().Use<TouchRouter>().Add(recognizer);
}

}  // namespace Engine
