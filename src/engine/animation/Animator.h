#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParameterId.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Component.h"

namespace Engine {

/// Plays a controller on the joints below its object, in game time. It never moves its own object.
/// While inactive it waits where it is. A parameter that the controller does not know is ignored.
class Animator : public Component {
public:
    float speed = 1;  ///< Clip seconds per game second; 0 holds the pose.

    explicit Animator(AnimatorControllerPtr controller);

    /// FNV-1a.
    static constexpr ParameterId Hash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return ParameterId{hash};
    }

    /// A trigger stays set until a transition consumes or clears it, a state drops it, or it is reset.
    void SetTrigger(ParameterId id);
    void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
    void ResetTrigger(ParameterId id);
    void ResetTrigger(std::string_view name) { ResetTrigger(Hash(name)); }
    void SetInteger(ParameterId id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(Hash(name), value); }

    /// The state being played or faded into.
    const std::string& StateName() const { return State().name; }

    /// Runs `action` each time a clip passes an event of that name, for as long as `owner` lives.
    /// The joints then stand as they do at the event's moment.
    void On(std::string_view eventName, const Tracked& owner, Action action);

protected:
    void OnCreate() override;

private:
    friend class AnimatorSystem;
    using Way = AnimatorController::Way;

    struct Parameter {
        int value = 0;
        unsigned raisedAt = 0;  ///< A trigger's place in the order of raising; 0 while it is not set.
    };

    struct Listener {
        ParameterId event;
        Ref<const Tracked> owner;
        Action action;
    };

    const AnimatorController::Node& State() const { return _controller->States()[_state]; }
    Parameter* Find(ParameterId id);
    bool IsOpen(const Way& way) const;
    bool TakeTransition();
    void Advance(float seconds);
    void PlayUntil(double time);
    void Raise(const ClipEvent& event);
    void ShowPose();

    AnimatorControllerPtr _controller;
    Skeleton _skeleton;
    std::vector<Parameter> _parameters;
    std::vector<Listener> _listeners;
    unsigned _raises = 0;
    int _state = 0;
    double _time = 0;  ///< Since the state was entered.
    float _fade = 0;
    std::size_t _eventsRaised = 0;  ///< In this state, over all its loops.
};

}  // namespace Engine
