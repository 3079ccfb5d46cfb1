/*
 * Turns states and transitions written with names into indexes, so that playing them needs no
 * string lookups. States are added first, because transitions refer to them and an unknown state
 * throws. Parameters and joints need no declaration: each gets the next free index when first
 * mentioned, and keeps it.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"

namespace Engine {
namespace {

template <class T>
int IndexOrAppend(std::vector<T>& list, const T& item) {
    // When the item is absent, the search ends at the old size, which is just the index it gets
    // when appended.
    const int index = static_cast<int>(std::ranges::find(list, item) - list.begin());
    if (index == std::ssize(list)) list.push_back(item);
    return index;
}

// Sampling finds keys by binary search, so they must come sorted; events may come in any order, as
// AddState sorts them. The length must be above 0 because loops take a remainder by it and the
// animator spends frame time against it.
bool IsInOrder(const Clip& clip) {
    const auto isInside = [&](const auto& moment) { return moment.time >= 0 && moment.time <= clip.length; };
    return clip.length > 0 && std::ranges::is_sorted(clip.keys, {}, &KeyPose::time) &&
           std::ranges::all_of(clip.keys, isInside) && std::ranges::all_of(clip.events, isInside);
}

}  // namespace

AnimatorController::AnimatorController(std::vector<AnimatorState> states,
                                       const std::vector<Transition>& transitions) {
    if (states.empty()) throw std::invalid_argument("an animator needs a state");
    for (AnimatorState& state : states) AddState(std::move(state));
    for (const Transition& transition : transitions) AddTransition(transition);
}

int AnimatorController::FindParameter(ParameterId id) const {
    const auto found = std::ranges::find(_parameters, id);
    return found == _parameters.end() ? None : static_cast<int>(found - _parameters.begin());
}

void AnimatorController::AddState(AnimatorState state) {
    if (!IsInOrder(state.clip)) throw std::invalid_argument("the clip of " + state.name + " is out of order");

    Node& node = _states.emplace_back(Node{std::move(state.name), std::move(state.clip)});
    // The animator walks the events in turn and stops at the first not yet due. The stable sort
    // keeps events of the same moment in the order listed.
    std::ranges::stable_sort(node.clip.events, {}, &ClipEvent::time);
    // Slots are shared by all states, so a joint has one slot in whichever clip it appears.
    AssignSlots(node.clip.stance);
    for (KeyPose& key : node.clip.keys) AssignSlots(key.pose);
    for (Wave& wave : node.clip.waves) AssignSlots(wave.pose);
    for (const std::string& trigger : state.drops) node.drops.push_back(ParameterIndex(trigger));
}

void AnimatorController::AddTransition(const Transition& transition) {
    // An empty trigger or an absent condition becomes `None`, which the animator treats as
    // satisfied.
    Way way{.to = StateIndex(transition.to),
            .trigger = transition.trigger.empty() ? None : ParameterIndex(transition.trigger),
            .integer = transition.when ? ParameterIndex(transition.when->name) : None,
            .value = transition.when ? transition.when->value : 0,
            .atEnd = transition.atEnd,
            .clearsTriggers = transition.clearsTriggers,
            .fade = transition.fade};
    for (const std::string& trigger : transition.yieldsTo) way.yieldsTo.push_back(ParameterIndex(trigger));

    const int index = static_cast<int>(_ways.size());
    if (!transition.from.empty()) {
        // Ways are appended in the order of the transitions, those from any state included, and
        // this order settles ties between equally recent ways.
        _states[StateIndex(transition.from)].ways.push_back(index);
    } else {
        // Nothing would consume the condition of an untriggered way, so it would restart its state forever.
        for (int state = 0; state < std::ssize(_states); ++state) {
            // With three states, an untriggered way to state 1 is listed in states 0 and 2 only;
            // with a trigger it is listed in all three.
            if (state != way.to || way.trigger != None) _states[state].ways.push_back(index);
        }
    }
    _ways.push_back(std::move(way));
}

void AnimatorController::AssignSlots(Pose& pose) {
    for (Pose::Entry& entry : pose.entries) entry.slot = IndexOrAppend(_joints, entry.joint);
}

int AnimatorController::StateIndex(const std::string& name) const {
    const auto found = std::ranges::find(_states, name, &Node::name);
    if (found == _states.end()) throw std::invalid_argument("the animator has no state " + name);
    return static_cast<int>(found - _states.begin());
}

int AnimatorController::ParameterIndex(const std::string& name) {
    // Only the hash is kept, so names with equal hashes would be one parameter.
    return IndexOrAppend(_parameters, Animator::Hash(name));
}

}  // namespace Engine
