#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/input/TouchEvent.h"

namespace Engine {

enum class GestureState { Possible, Began, Executing, Ended, Failed };

/// Follows one finger at a time, from a press that the interface did not take. It is `Possible` again once
/// that finger has left.
class GestureRecognizer {
public:
    /// In inches (see `Touches::PixelsPerInch`); may change at any time.
    float threshold = 0;

    virtual ~GestureRecognizer() = default;

    GestureState State() const { return _state; }

    /// Where the finger is, in screen pixels.
    Vec2 Position() const { return _position; }

    void Handle(const TouchEvent& event);

protected:
    /// Changes the state and tells the listeners.
    void Report(GestureState state);

    /// The finger's way since its press, less the threshold; none while it is within the threshold.
    std::optional<Vec2> TravelBeyondThreshold() const;

private:
    virtual void OnMoved() = 0;
    virtual void OnLeft(bool cancelled) = 0;
    virtual void RaiseStateUpdated() = 0;

    GestureState _state = GestureState::Possible;
    std::optional<int> _finger;
    Vec2 _pressPosition{0};
    Vec2 _position{0};
};

/// Begins once the finger has moved further than `threshold`, executes at that and every later movement,
/// and ends when the finger is lifted or cancelled.
class PanRecognizer final : public GestureRecognizer {
public:
    Event<const PanRecognizer&> onStateUpdated;

    /// Pixels since the previous update.
    Vec2 Delta() const { return _delta; }

    /// Pixels since the pan began: the sum of its deltas.
    Vec2 Distance() const { return _distance; }

private:
    void OnMoved() override;
    void OnLeft(bool cancelled) override;
    void RaiseStateUpdated() override { onStateUpdated.Raise(*this); }

    Vec2 _origin{0};
    Vec2 _delta{0};
    Vec2 _distance{0};
};

/// Ends when the finger is lifted without ever having strayed further than `threshold`; fails otherwise.
class TapRecognizer final : public GestureRecognizer {
public:
    Event<const TapRecognizer&> onStateUpdated;

private:
    void OnMoved() override;
    void OnLeft(bool cancelled) override;
    void RaiseStateUpdated() override { onStateUpdated.Raise(*this); }
};

namespace Gestures {

/// Held weakly. Recognisers hear each touch in the order added, and never exclude one another.
void Add(const std::shared_ptr<GestureRecognizer>& recognizer);

}  // namespace Gestures

}  // namespace Engine
