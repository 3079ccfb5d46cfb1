#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/ParameterId.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    Clip clip;

    /// Triggers that are thrown away, not latched, while this state plays.
    std::vector<std::string> drops;
};

/// Holds while an integer parameter has a value. Integers start at 0.
struct IntegerIs {
    std::string name;
    int value = 0;
};

/// A way between states, open when all that it names holds. Of several open ways the one with the most
/// recently raised trigger is taken, and among equals the first listed.
struct Transition {
    std::string from;  ///< Empty for any state; `to` itself counts only when there is a trigger.
    std::string to;
    std::string trigger;  ///< Consumed by the transition.
    std::optional<IntegerIs> when;
    bool atEnd = false;                 ///< Not before the clip has played its length.
    std::vector<std::string> yieldsTo;  ///< Closed while one of these triggers is set.
    bool clearsTriggers = false;        ///< Taking it also clears the triggers that lost.
    float fade = 0.15f;                 ///< Seconds of cross-fade.
};

/// An immutable state machine that any number of animators share. It begins in the first state.
class AnimatorController {
public:
    static constexpr int None = -1;

    /// A transition with its names resolved to indexes of states and parameters.
    struct Way {
        int to;
        int trigger;
        int integer;
        int value;
        bool atEnd;
        std::vector<int> yieldsTo;
        bool clearsTriggers;
        float fade;
    };

    struct Node {
        std::string name;
        Clip clip;
        std::vector<int> drops;
        std::vector<int> ways;  ///< Those that leave this state.
    };

    /// Throws `std::invalid_argument` for a state that is unknown, or whose clip is out of order.
    AnimatorController(std::vector<AnimatorState> states, const std::vector<Transition>& transitions);

    const std::vector<Node>& States() const { return _states; }
    const std::vector<Way>& Ways() const { return _ways; }

    /// The names of all joints that the clips move, by slot.
    const std::vector<std::string>& Joints() const { return _joints; }

    int ParameterCount() const { return static_cast<int>(_parameters.size()); }

    /// `None` for a parameter that nothing here listens to.
    int FindParameter(ParameterId id) const;

private:
    void AddState(AnimatorState state);
    void AddTransition(const Transition& transition);
    void AssignSlots(Pose& pose);
    int StateIndex(const std::string& name) const;
    int ParameterIndex(const std::string& name);

    std::vector<Node> _states;
    std::vector<Way> _ways;
    std::vector<std::string> _joints;
    std::vector<ParameterId> _parameters;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Engine
