/*
 * Builds the one state machine that all people share. Each act becomes a state that is entered by
 * a trigger of the same name, while standing and walking get a state for each feeling, picked by
 * "ActionIndex". Since several triggers may be set at once, "Base" and "Walk" list the triggers
 * they give way to. A few acts lead on by themselves when their clip ends.
 */
#include "content/people/PersonController.h"

#include <fmt/core.h>

#include "content/people/clips/Clips.h"
#include "engine/core/AssetCache.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using Orvane::ArrowType;

constexpr float FadeSeconds = 0.2f;

AnimatorController MakeController() {
    std::vector<AnimatorState> acts;
    for (const auto group : {Clips::Gaits, Clips::PairActs, Clips::BystanderActs, Clips::StoryActs}) {
        std::ranges::move(group(), std::back_inserter(acts));
    }

    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
    // For transitions started by a trigger: they also clear the triggers, so that a leftover one
    // does not start another act afterwards. Those that wait for the end of a clip are added
    // directly and skip this.
    const auto addTriggered = [&](Transition transition) {
        transition.clearsTriggers = true;
        transition.fade = FadeSeconds;
        transitions.push_back(std::move(transition));
    };

    // Gathers every trigger but "Base", which makes standing the last choice: with "Base" and
    // "Laugh" both set, "Laugh" wins.
    std::vector<std::string> allButBase{"Walk"};
    for (const AnimatorState& act : acts) {
        allButBase.push_back(act.name);
        addTriggered({.to = act.name, .trigger = act.name});
    }

    // Each feeling adds two states and five transitions: one to stand, one to walk and three back
    // from finished acts.
    for (int index = 0; index < Orvane::ArrowTypeCount; ++index) {
        const auto feeling = static_cast<ArrowType>(index);
        const IntegerIs felt{"ActionIndex", index};
        const std::string standing = fmt::format("Base {}", ToString(feeling));
        const std::string walking = fmt::format("Walk {}", ToString(feeling));
        states.push_back({standing, Clips::Standing(feeling)});
        states.push_back({walking, Clips::Walking(feeling)});

        addTriggered({.to = standing, .trigger = "Base", .when = felt, .yieldsTo = allButBase});
        // The game asks for these two gaits first and then starts an ordinary walk.
        addTriggered(
            {.to = walking, .trigger = "Walk", .when = felt, .yieldsTo = {"GoofyRun", "ZombieWalk"}});
        // One way out per feeling, so the person ends up standing in the mood that "ActionIndex"
        // holds when the act is over.
        for (const char* finished : {"Throw", "Dodge", "Give"}) {
            transitions.push_back(
                {.from = finished, .to = standing, .when = felt, .atEnd = true, .fade = FadeSeconds});
        }
    }

    // Moved last, because the loop over the acts above needed their names intact.
    std::ranges::move(acts, std::back_inserter(states));
    states.push_back({"Dazed", Clips::Dazed()});
    // "Dazed" has no trigger of its own; falling down is the only way in.
    transitions.push_back({.from = "FallingDown", .to = "Dazed", .atEnd = true});
    return {std::move(states), transitions};
}

}  // namespace

AnimatorControllerPtr PersonController() {
    return Cached<const AnimatorController>("Person", MakeController);
}

}  // namespace Content::Figures
