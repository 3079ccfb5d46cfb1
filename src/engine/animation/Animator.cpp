/*
 * Plays a controller's state machine on a skeleton of joints. Once a frame Advance takes an open
 * transition, moves the clock on and lets PlayUntil raise the events that fall due and show the
 * pose. Triggers and integers set from outside are only recorded, and wait for the next
 * TakeTransition. Listeners run in mid-frame and may disable the animator, so that is tested again
 * after each event.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
constexpr int None = AnimatorController::None;
}

Animator::Animator(AnimatorControllerPtr controller)
    : _controller(std::move(controller)), _parameters(_controller->ParameterCount()) {}

void Animator::SetTrigger(ParameterId id) {
    // Counting up before storing makes the first raise 1, as 0 means not set. Raising a set
    // trigger again makes it the most recent.
    if (Parameter* trigger = Find(id)) trigger->raisedAt = ++_raises;
}

void Animator::ResetTrigger(ParameterId id) {
    if (Parameter* trigger = Find(id)) trigger->raisedAt = 0;
}

void Animator::SetInteger(ParameterId id, int value) {
    if (Parameter* integer = Find(id)) integer->value = value;
}

void Animator::On(std::string_view eventName, const Tracked& owner, Action action) {
    _listeners.push_back({Hash(eventName), owner, std::move(action)});
}

void Animator::OnCreate() {
    _skeleton.Bind(Object(), _controller->Joints());
    ShowPose();
    World::Current().Use<AnimatorSystem>().Add(*this);
}

Animator::Parameter* Animator::Find(ParameterId id) {
    const int index = _controller->FindParameter(id);
    return index == None ? nullptr : &_parameters[index];
}

bool Animator::IsOpen(const Way& way) const {
    const auto isSet = [this](int trigger) { return _parameters[trigger].raisedAt != 0; };
    return (way.trigger == None || isSet(way.trigger)) &&
           (way.integer == None || _parameters[way.integer].value == way.value) &&
           (!way.atEnd || _time >= State().clip.length) && std::ranges::none_of(way.yieldsTo, isSet);
}

bool Animator::TakeTransition() {
    // Dropping comes before the choice, so a dropped trigger cannot open even a way that leaves
    // this very state.
    for (const int trigger : State().drops) _parameters[trigger].raisedAt = 0;

    const auto recency = [this](const Way& way) {
        // An untriggered way ranks 0, below any way whose trigger is set.
        return way.trigger == None ? 0 : _parameters[way.trigger].raisedAt;
    };
    const Way* best = nullptr;
    for (const int index : State().ways) {
        const Way& way = _controller->Ways()[index];
        // The strict comparison keeps the first listed among equals.
        if (IsOpen(way) && (!best || recency(way) > recency(*best))) best = &way;
    }
    if (!best) return false;

    if (best->trigger != None) _parameters[best->trigger].raisedAt = 0;
    if (best->clearsTriggers) {
        for (Parameter& parameter : _parameters) parameter.raisedAt = 0;
    }
    // Takes the pose last shown, so it must precede the new state's first ShowPose.
    _skeleton.Freeze();
    _state = best->to;
    _fade = best->fade;
    _time = 0;
    _eventsRaised = 0;
    return true;
}

void Animator::Advance(float seconds) {
    TakeTransition();

    // A clip that ends inside the frame hands the rest of the frame to its successor.
    double left = seconds * speed;
    // With a clip of 0.5 s at 0.45 and 0.1 left, the clip plays to 0.5 and the successor gets
    // 0.05. If no way opens, the time stands at the length and the loop ends. A looping clip's
    // time is not wrapped, so its ways at the end stay open in later laps.
    while (_time < State().clip.length && _time + left >= State().clip.length) {
        left = std::max(0.0, left - (State().clip.length - _time));
        PlayUntil(State().clip.length);
        if (!IsActiveAndEnabled()) return;
        TakeTransition();
    }
    PlayUntil(_time + left);
}

void Animator::PlayUntil(double time) {
    const Clip& clip = State().clip;
    const std::size_t count = clip.events.size();
    while (count > 0 && (clip.loops || _eventsRaised < count)) {
        // The count of events raised also serves as the cursor. With a loop of 1 s and events at
        // 0.2 and 0.7, a count of 3 means lap 1, event 1, due at 1.7.
        const ClipEvent& event = clip.events[_eventsRaised % count];
        const std::size_t laps = _eventsRaised / count;
        const double due = static_cast<double>(laps) * clip.length + event.time;
        if (due > time) break;

        // Counted before the listeners run, so an event is not raised again if one of them
        // disables the animator and the method returns early.
        ++_eventsRaised;
        _time = due;
        ShowPose();
        Raise(event);
        if (!IsActiveAndEnabled()) return;
    }
    _time = time;
    ShowPose();
}

void Animator::Raise(const ClipEvent& event) {
    const ParameterId id = Hash(event.name);
    // By index and by copy, because a listener may add another.
    for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
        if (_listeners[i].event == id && _listeners[i].owner) Guarded(Action(_listeners[i].action));
    }
}

void Animator::ShowPose() {
    // A fade of 0 fails the test and so is never divided by. The first state has such a fade and
    // appears at full weight.
    const float weight = _time < _fade ? Evaluate(Ease::InOutSine, static_cast<float>(_time) / _fade) : 1;
    _skeleton.Show(State().clip, _time, weight);
}

}  // namespace Engine
