/*
 * Passes a component's requests to the current world's lifecycle and scheduler, which carry them
 * out; what changes here is the enabled flag and the routine epoch.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace Engine {

Vec3 Component::Position() const {
    return _object->Position();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before the component is attached to an object there is nothing to refresh, so the flag alone
    // is kept.
    if (_object) World::Current()._lifecycle->Refresh(*this);
}

void Component::Destroy() {
    World::Current()._lifecycle->Doom(*this);
}

bool Component::IsDoomed() const {
    return _doomed || _object->IsDoomed();
}

void Component::Wait(float gameSeconds, Action then) {
    World::Current()._scheduler->AddRoutine(*this, Scheduler::Timebase::Game, gameSeconds, std::move(then));
}

void Component::WaitRealTime(float realSeconds, Action then) {
    World::Current()._scheduler->AddRoutine(*this, Scheduler::Timebase::Real, realSeconds, std::move(then));
}

void Component::WaitEndOfFrame(Action then) {
    World::Current()._scheduler->AddRoutine(*this, Scheduler::Timebase::EndOfFrame, 0, std::move(then));
}

void Component::StopRoutines() {
    // Voids the pending routines without searching for them, as they belong to the old epoch.
    // Routines added afterwards belong to the new one, and named calls are untouched.
    ++_routineEpoch;
}

void Component::CallLater(std::string_view name, float seconds, Action call) {
    // The period of 0 marks a call that does not repeat.
    World::Current()._scheduler->AddCall(*this, name, seconds, 0, std::move(call));
}

void Component::CallEvery(std::string_view name, float firstSeconds, float periodSeconds, Action call) {
    World::Current()._scheduler->AddCall(*this, name, firstSeconds, periodSeconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    World::Current()._scheduler->Cancel(*this, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return World::Current()._scheduler->IsPending(*this, name);
}

}  // namespace Engine
