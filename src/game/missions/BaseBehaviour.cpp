/*
 * Finds the mission's two people on the map and gives the scenarios their means of rewiring
 * feelings. A feeling has two lists of listeners: the change list, which holds the person's own
 * action, and the reaction list. A derived OnStart has to run this one first, so that the targets
 * are set before it swaps listeners.
 */
#include "game/missions/BaseBehaviour.h"

#include "engine/core/Log.h"

namespace Orvane {

void BaseBehaviour::OnStart() {
    const MissionScriptable& mission = *missionScriptableSpecial;
    Log::Info("Type de mission : " + std::string(ToString(mission.specialType)));
    for (const People* person : Everybody()) Log::Info("Character : " + Describe(*person));
    firstTarget = currentMap->FindPerson(mission.IDFirst);
    secondTarget = currentMap->FindPerson(mission.IDSecond);
    // A mission may name nobody second (the police come for any two fighters); only a named person can be
    // absent.
    const bool secondAbsent = mission.IDSecond != PeopleID::Default && !secondTarget;
    // A missing person brings only a warning, so a scenario must test its targets before using
    // them.
    if (!firstTarget || secondAbsent) Log::Warning("Shouldn't Happen");
}

void BaseBehaviour::RemoveFeelingAction(People& people, ArrowType arrowType) {
    people.OnFeelingsChange[arrowType].Remove(people.actionListeners[arrowType]);
}

void BaseBehaviour::AddFeelingAction(People& people, ArrowType arrowType, Action newAction) {
    // The new listener is not recorded in actionListeners, so RemoveFeelingAction cannot take it
    // out later; RemoveAllListeners can.
    people.OnFeelingsChange[arrowType].Add(std::move(newAction));
}

void BaseBehaviour::AddFeelingReaction(People& people, ArrowType arrowType, Action newConsequence) {
    people.OnFeelingsReaction[arrowType].Add(std::move(newConsequence));
}

void BaseBehaviour::RemoveAllListeners(People& people, ArrowType arrowType) {
    people.OnFeelingsChange[arrowType].Clear();
}

void BaseBehaviour::ReplaceWithAction(People& people, ArrowType arrowType, Action newAction) {
    RemoveFeelingAction(people, arrowType);
    AddFeelingAction(people, arrowType, std::move(newAction));
}

void BaseBehaviour::ReplaceWithReaction(People& people, ArrowType arrowType, Action newConsequence) {
    RemoveFeelingAction(people, arrowType);
    // The newcomer joins the reaction list, not the one just cleared of the own action, so
    // RemoveAllListeners does not reach it.
    AddFeelingReaction(people, arrowType, std::move(newConsequence));
}

std::vector<People*> BaseBehaviour::Everybody() const {
    std::vector<People*> everybody;
    for (const Ref<People>& person : currentMap->peoples) everybody.push_back(&*person);
    return everybody;
}

std::vector<People*> BaseBehaviour::GetOthers() const {
    std::vector<People*> others = Everybody();
    // A target that was not found matches nobody, so nobody is left out on its account.
    std::erase_if(others,
                  [this](const People* person) { return firstTarget == person || secondTarget == person; });
    return others;
}

std::string BaseBehaviour::Describe(const People& people) {
    return people.Object().name + " (People)";
}

}  // namespace Orvane
