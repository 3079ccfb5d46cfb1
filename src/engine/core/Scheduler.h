#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"

namespace Engine {

/// The world's pending routines, named calls and delayed destructions. What falls due in one frame runs in
/// the order it was asked for.
class Scheduler {
public:
    enum class Timebase { Game, Real, EndOfFrame };

    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    void AddRoutine(Component& owner, Timebase timebase, float seconds, Action action);

    /// Repeats when `period` is above 0.
    void AddCall(Component& owner, std::string_view name, float seconds, float period, Action action);
    void Cancel(const Component& owner, std::string_view name);
    bool IsPending(const Component& owner, std::string_view name) const;

    void DestroyAfter(SceneObject& object, float seconds);

    void RunTimed();
    void RunEndOfFrame();

private:
    struct Task {
        Ref<Component> owner;   ///< Cleared once the task is over.
        std::string_view name;  ///< Empty for a routine.
        Timebase timebase;
        double due;
        float period;
        long long addedInFrame;
        unsigned routineEpoch;
        Action action;

        bool IsLive() const { return owner && (!name.empty() || owner->_routineEpoch == routineEpoch); }
        bool IsCall(const Component& of, std::string_view named) const {
            return owner == &of && name == named;
        }
    };

    struct Destruction {
        Ref<SceneObject> object;
        double due;
    };

    bool IsDue(const Task& task) const;
    void RunDue(bool endOfFrame);

    const Clock& _clock;
    std::vector<Task> _tasks;
    std::vector<Destruction> _destructions;
};

}  // namespace Engine
