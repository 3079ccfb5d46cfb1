#pragma once

#include <vector>

#include "engine/tween/Tweens.h"

namespace Engine {

/// The state behind a `Tween`. References to it read as none from the moment it ends; the `TweenRunner`
/// frees it later, so it may end inside its own callbacks.
class Playback : public Tracked {
public:
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int laps = 1;
    Event<> onUpdate;
    Event<> onComplete;

    Playback(const Tracked& target, float lapSeconds, std::function<Tweens::Motion()> begin);

    /// A sequence.
    Playback() : _target(*this) {}

    /// Not ended, and with a target to move.
    bool IsLive() const { return !_ended && _target; }
    bool Moves(const Tracked& target) const { return IsLive() && _target == &target; }

    /// A step of a sequence is advanced by that sequence alone.
    bool IsStep() const { return static_cast<bool>(_sequence); }

    void Append(Playback& step);

    /// Returns the seconds left over if this reached the end, else a negative number.
    double Advance(double seconds);
    void Complete();
    void Kill();

private:
    bool IsSequence() const { return _target == this; }
    bool IsEndless() const;
    double AdvanceMotion(double seconds);
    double AdvanceSteps(double seconds);
    float Progress(int lap, float t) const;
    void End();

    Ref<const Tracked> _target;
    Tweens::Motion _motion;
    double _elapsed = 0;
    float _lapSeconds = 0;
    bool _ended = false;
    std::function<Tweens::Motion()> _begin;
    Ref<Playback> _sequence;
    std::vector<Ref<Playback>> _steps;  ///< Those that have not completed.
};

}  // namespace Engine
