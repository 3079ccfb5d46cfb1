/*
 * Runs one level: it picks the first mission on creation, then at start collects the people,
 * attaches a scenario if the mission is special and hands the player the level's weapon. During
 * play it answers lookups about people and places, and counts the bow's shots. The last shot leads
 * to a delayed loss, which is dropped if the mission manager reports a win by then.
 */
#include "game/core/Map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Scalar.h"
#include "game/core/Game.h"
#include "game/menus/MenuGame.h"
#include "game/missions/BaseBehaviour.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Scenarios.h"
#include "game/people/People.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

/// Long enough for the last arrow to land and meet the mission.
constexpr float LastArrowSeconds = 4;

constexpr int ExtrasKept = 2;

}  // namespace

void Map::OnCreate() {
    OVBehaviour::OnCreate();
    // Set on creation, ahead of the start step below that reads it.
    CurrentMission = missionList.at(ActualMission);
}

void Map::OnStart() {
    const std::vector<People*> found = Object().FindAllInChildren<People>();
    peoples.assign(found.begin(), found.end());
    if (CurrentMission->isSpecial) LoadSpecialBehaviour();
    PLAYER->ChangeWeapon(OwnWeapon());
}

void Map::LoadSpecialBehaviour() {
    BaseBehaviour* scenario = AddScenario(Object(), CurrentMission->specialType);
    // Null means that no scenario was attached for this type, and the level goes on without one.
    if (!scenario) return;
    scenario->currentMap = this;
    // The cast gives null when the mission is not of the special type, which the check below
    // relies on.
    scenario->missionScriptableSpecial =
        std::dynamic_pointer_cast<const MissionScriptableSpecial>(CurrentMission);
    if (scenario->missionScriptableSpecial) return;
    // A scenario has nothing to stage without its mission: it goes before it starts, and the level plays on.
    Log::Error("invalid cast: the special mission of " + Object().name +
               " is not a MissionScriptableSpecial");
    scenario->Destroy();
}

Weapon& Map::OwnWeapon() const {
    // The sniper flag is tested first, so it decides when both flags are set.
    if (isSpecialSniperMap) return *PLAYER->sniperGun;
    if (isSpecialRiftMap) return *PLAYER->riflegun;
    return *PLAYER->bow;
}

// Computed on the first call and kept, so the points match the people collected by then. With
// nobody there the loop never runs and the list stays empty.
const std::vector<Vec3>& Map::GetClockPoints() {
    if (!clockPositions.empty()) return clockPositions;
    const auto count = static_cast<float>(peoples.size());
    // The circle widens with the crowd: 5 people give a radius of 2, and 10 give 3.
    const float radius = count / 10 * 2 + 1;
    for (std::size_t i = 0; i < peoples.size(); ++i) {
        // Equal shares of a full turn: 4 people stand at 0, 90, 180 and 270 degrees, in the order
        // of the people list.
        const float angle = static_cast<float>(i) * 2 * Pi / count;
        clockPositions.push_back(StageCenter + radius * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
    return clockPositions;
}

People* Map::FindPerson(PeopleID id) const {
    for (const Ref<People>& person : peoples) {
        // The reference is tested first because a listed person may be gone.
        if (person && person->idPeople == id) return person.Get();
    }
    return nullptr;
}

bool Map::ContainIDAllMission(PeopleID id) const {
    return std::ranges::any_of(missionList, [id](const MissionPtr& mission) { return mission->Names(id); });
}

void Map::RemovePeople() {
    std::vector<Ref<People>> extras = peoples;
    std::erase_if(extras,
                  [this](const Ref<People>& person) { return ContainIDAllMission(person->idPeople); });
    for (int i = 0; i < std::ssize(extras) - ExtrasKept; ++i) {
        extras[i]->Object().SetActive(false);
        Log::Info("Remove :" + std::string(ToString(extras[i]->idPeople)));
    }
}

// With a limit of 3, the first two shots only count; the third leaves 0 and starts the wait.
void Map::SpendArrow() {
    if (arrowCount == 0) return;
    ++_arrowsShot;
    if (IsOutOfArrows()) InvokeLose(LastArrowSeconds);
}

void Map::RefillArrows() {
    _arrowsShot = 0;
}

void Map::InvokeLose(float time) {
    // Drops a loss already waiting, so a further shot restarts the delay instead of queueing a
    // second one.
    CancelCalls("Lose");
    CallLater("Lose", time, [this] { Lose(); });
}

void Map::Lose() {
    // Asked when the wait ends, not when the arrow leaves, so a win by the last arrow still
    // counts.
    if (!GAME->menuGame->missionManager->IsAlreadyWon()) GAME->Lose();
}

}  // namespace Orvane
