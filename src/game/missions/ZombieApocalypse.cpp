/*
 * Spreads an infection from person to person. Somebody who has had Vomit and Hungry in a row, in
 * either order, turns zombie, walks to a person in the Default state, bites for a second and gives
 * them the two symptoms in turn. The mission is then checked from here, as a bite is not an arrow
 * hit.
 */
#include "game/missions/ZombieApocalypse.h"

#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/menus/MenuGame.h"
#include "game/missions/MissionManager.h"
#include "game/people/Fx.h"

namespace Orvane {
namespace {

constexpr float EmojiHeight = 3;
constexpr float EmojiSeconds = 2;
constexpr float BiteSeconds = 1;

}  // namespace

void ZombieApocalypse::OnStart() {
    BaseBehaviour::OnStart();
    for (People* person : Everybody()) {
        ReplaceWithReaction(*person, ArrowType::Vomit, [this, person] { Infected(*person); });
        ReplaceWithReaction(*person, ArrowType::Hungry, [this, person] { Infected(*person); });
    }
}

void ZombieApocalypse::Infected(People& people) {
    // Nothing may turn this person idle again: as an idle zombie it could be neither hit nor counted.
    people.CancelResetInvoke();
    people.StopMove();
    people.roamPoint->SetActive(false);

    const ArrowType otherSymptom =
        people.currentState == ArrowType::Vomit ? ArrowType::Hungry : ArrowType::Vomit;
    // Hungry now and Vomit before passes, as does the reverse; a first symptom stops here, with
    // the person standing still.
    if (people.previousState != otherSymptom) return;
    people.Object().tag = Tags::Untagged;
    Fx::InLevel("EmojiZombie", people.Position() + Axis::Up * EmojiHeight).DestroyAfter(EmojiSeconds);
    FindTargetToInfect(people);
}

void ZombieApocalypse::FindTargetToInfect(People& people) {
    if (People* target = people.SearchPeopleByState(ArrowType::Default).foundPerson)
        GoToInfectTarget(people, *target);
}

void ZombieApocalypse::GoToInfectTarget(People& people, People& target) {
    people.PeopleAnimation->PlayZombieWalk();
    people.MoveTo(target.Position(), [this, &people, &target] {
        people.PeopleAnimation->PlayZombieBite();
        InvokeCallback(BiteSeconds, [this, &people, &target] {
            people.PeopleAnimation->PlayZombieIdle();
            InfectTarget(target);
        });
    });
}

void ZombieApocalypse::InfectTarget(People& target) {
    target.SetState(ArrowType::Vomit);
    // Two state changes are needed, for `IsZombie` in the mission rules also looks at
    // `previousState`; the check waits for the second.
    InvokeCallback(0, [&target] {
        target.SetState(ArrowType::Hungry);
        CheckEndMission();
    });
}

void ZombieApocalypse::CheckEndMission() {
    // The Default ids and arrow carry no meaning: the rule for this mission looks at the states of
    // the people and reads none of the three.
    GAME->menuGame->missionManager->CheckMission(PeopleID::Default, PeopleID::Default, ArrowType::Default);
}

}  // namespace Orvane
