/*
 * Keeps timed work in two lists: tasks, which are routines and named calls, and delayed
 * destructions. RunTimed runs the due game-time and real-time tasks, and RunEndOfFrame runs the
 * end-of-frame ones, then drops finished tasks and dooms objects whose time has come. A task is
 * ended by clearing its owner, and its entry is erased later, so indexes hold while actions run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Frame times are floats: without this, fifty frames of 0.02 s fall just short of one second.
constexpr double Tolerance = 1e-5;

}  // namespace

void Scheduler::AddRoutine(Component& owner, Timebase timebase, float seconds, Action action) {
    // An inactive object cannot wait: the request is dropped and the action never runs.
    if (!owner.Object().IsActiveInHierarchy()) return;
    const double now = timebase == Timebase::Real ? _clock.realNow : _clock.now;
    _tasks.push_back(
        {owner, {}, timebase, now + seconds, 0, _clock.frame, owner._routineEpoch, std::move(action)});
}

void Scheduler::AddCall(Component& owner, std::string_view name, float seconds, float period, Action action) {
    // Just a view of `name` is stored, so its text must outlive the task. The epoch of 0 is not
    // read for named calls.
    _tasks.push_back(
        {owner, name, Timebase::Game, _clock.now + seconds, period, _clock.frame, 0, std::move(action)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (Task& task : _tasks) {
        if (task.IsCall(owner, name)) task.owner = nullptr;
    }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(_tasks, [&](const Task& task) { return task.IsCall(owner, name); });
}

void Scheduler::DestroyAfter(SceneObject& object, float seconds) {
    _destructions.push_back({object, _clock.now + seconds});
}

void Scheduler::RunTimed() {
    RunDue(false);
}

void Scheduler::RunEndOfFrame() {
    RunDue(true);
    std::erase_if(_tasks, [](const Task& task) { return !task.IsLive(); });

    for (const Destruction& destruction : _destructions) {
        // An entry stays until its object is gone; repeated Destroy calls do no harm, as Doom
        // queues an object once.
        if (destruction.object && destruction.due <= _clock.now + Tolerance) destruction.object->Destroy();
    }
    std::erase_if(_destructions, [](const Destruction& destruction) { return !destruction.object; });
}

bool Scheduler::IsDue(const Task& task) const {
    if (task.timebase == Timebase::EndOfFrame) return true;
    const double now = task.timebase == Timebase::Real ? _clock.realNow : _clock.now;
    // A task waits for a later frame even with no delay: added in frame 7 with 0 seconds, it runs
    // in frame 8 at the earliest.
    return task.addedInFrame < _clock.frame && task.due <= now + Tolerance;
}

// By index, with the action taken out of the list first: running it may add tasks, which wait their turn.
void Scheduler::RunDue(bool endOfFrame) {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = _tasks[i];
        if ((task.timebase == Timebase::EndOfFrame) != endOfFrame || !task.IsLive() || !IsDue(task)) continue;

        Action action = std::move(task.action);
        // Counts from the due time, not from now, so delays do not add up: a call with period 0.5
        // due at 1.0 but run at 1.02 is next due at 1.5.
        task.due += task.period;
        // Ended before it runs, so the action can ask for the same name again and IsPending
        // reports just the new call.
        if (task.period <= 0) task.owner = nullptr;
        Guarded(action);
        // Indexed afresh, because the action may have added tasks and moved the list, leaving
        // `task` dangling.
        _tasks[i].action = std::move(action);
    }
}

}  // namespace Engine
