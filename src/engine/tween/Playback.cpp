/*
 * Runs a tween's clock: `Advance` feeds time to a motion or to the steps of a sequence, and
 * reports what was left over, so that the next step starts without losing it. Ending comes before
 * the callbacks, which may therefore kill or complete this same tween without running it again.
 */
#include "engine/tween/Playback.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr double Unfinished = -1;

/// Frame times that add up to a duration may fall short of it by their rounding.
constexpr double ToleranceSeconds = 1e-6;

void Raise(const Event<>& event) {
    Guarded([&] { event.Raise(); });
}

}  // namespace

Playback::Playback(const Tracked& target, float lapSeconds, std::function<Tweens::Motion()> begin)
    : _target(target), _lapSeconds(std::max(lapSeconds, 0.0f)), _begin(std::move(begin)) {}

void Playback::Append(Playback& step) {
    if (!IsSequence()) throw std::logic_error("appended to a tween that is not a sequence");
    step._sequence = this;
    _steps.emplace_back(step);
}

double Playback::Advance(double seconds) {
    if (!IsLive()) return Unfinished;
    const double spare = IsSequence() ? AdvanceSteps(seconds) : AdvanceMotion(seconds);
    // A motion or a step's callback may have killed this meanwhile; then no callback follows.
    if (_ended) return Unfinished;

    if (spare >= 0) {
        if (_sequence) std::erase(_sequence->_steps, this);
        End();
    }
    Raise(onUpdate);
    if (spare >= 0) Raise(onComplete);
    return spare;
}

// Infinite time leaves infinite time over, so a sequence runs through its remaining steps in one
// call.
void Playback::Complete() {
    if (!IsEndless()) Advance(std::numeric_limits<double>::infinity());
}

void Playback::Kill() {
    End();
    for (const Ref<Playback>& step : _steps) {
        if (step) step->Kill();
    }
}

bool Playback::IsEndless() const {
    return laps == Tween::Forever ||
           std::ranges::any_of(_steps, [](const Ref<Playback>& step) { return step && step->IsEndless(); });
}

double Playback::AdvanceMotion(double seconds) {
    // Set up on the first advance, so a waiting step begins only when its turn comes.
    if (!_motion) _motion = std::exchange(_begin, nullptr)();
    _elapsed += seconds;

    const double spare = _elapsed - static_cast<double>(_lapSeconds) * laps;
    // Three laps of 0.5 at 1.6 seconds end on lap 2 at full progress, with 0.1 to spare. A lap of
    // no length ends at once, even when endless, which also avoids the division below.
    if (_lapSeconds == 0 || (laps != Tween::Forever && spare > -ToleranceSeconds)) {
        _motion(Progress(std::max(laps, 1) - 1, 1));
        return std::max(spare, 0.0);
    }
    const double lapsRun = _elapsed / _lapSeconds;
    const int lap = static_cast<int>(lapsRun);
    _motion(Progress(lap, static_cast<float>(lapsRun - lap)));
    return Unfinished;
}

// A step that completes takes itself off the list, so one that has ended and is still on it was cut short.
double Playback::AdvanceSteps(double seconds) {
    const auto isCutShort = [](const Ref<Playback>& step) { return !step || !step->IsLive(); };
    if (std::ranges::any_of(_steps, isCutShort)) Kill();
    // A completed step has left the list, so the front is then the next one; a negative result
    // means it needs more time.
    while (seconds >= 0 && !_steps.empty() && !_ended) {
        seconds = _steps.front() ? _steps.front()->Advance(seconds) : Unfinished;
    }
    return seconds;
}

float Playback::Progress(int lap, float t) const {
    // Odd laps run backwards, so two laps end at 0.
    if (loop == Loop::Yoyo && lap % 2 == 1) return Evaluate(ease, 1 - t);
    return Evaluate(ease, t) + (loop == Loop::Incremental ? static_cast<float>(lap) : 0);
}

void Playback::End() {
    _ended = true;
    Expire();
}

}  // namespace Engine
