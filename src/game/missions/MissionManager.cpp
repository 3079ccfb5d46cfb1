/*
 * Judges each reported arrow hit against the current mission and steps through the level's list. A
 * hit goes from `CheckMission` to one of three matchers and, if the mission is met, to
 * `NextMission`, which either shows the next mission or schedules the win. `_alreadyWin` keeps
 * that to one win until play starts again.
 */
#include "game/missions/MissionManager.h"

#include "game/core/Game.h"
#include "game/core/Map.h"

namespace Orvane {
namespace {

/// A pair is given time to walk together before the win screen covers it.
constexpr float WinDelay = 3;
constexpr float PairWinDelay = 5;

}  // namespace

void MissionManager::OnCreate() {
    OVBehaviour::OnCreate();
    _basePos = Object().LocalPosition();
}

void MissionManager::OnStart() {
    GAME->onArrowHit.Add(*this, std::bind_front(&MissionManager::CheckMission, this));
    GAME->onStateChange.Add(*this, [this](Game::States state) {
        if (state == Game::States::Playing) _alreadyWin = false;
        if (state == Game::States::Home) CancelCalls("Win");
    });
}

void MissionManager::OnEnable() {
    if (!GAME->IsPlaying()) return;
    ResetMission();
    SetMission(*GAME->map->CurrentMission);
}

void MissionManager::CheckMission(PeopleID firstID, PeopleID secondID, ArrowType arrowType) {
    const MissionScriptable& mission = *GAME->map->CurrentMission;
    const bool met = mission.isSpecialRifle ? MatchRifle(arrowType)
                     : mission.isSpecial    ? MatchSpecial(firstID, secondID, arrowType)
                                            : MatchTuto(firstID, secondID, arrowType);
    if (met) NextMission();
}

void MissionManager::NextMission() {
    Map& map = *GAME->map;
    // With three missions, indexes 0 and 1 move on to the next, while 2 falls through to the win.
    if (map.ActualMission + 1 < std::ssize(map.missionList)) {
        map.CurrentMission = map.missionList[++map.ActualMission];
        UpdateMission(map.CurrentMission);
        return;
    }
    if (map.isSpecialRiftMap) onEndMissionEffects.Raise(map.ActualMission);
    // `exchange` sets the flag and returns its old value, so later hits that meet the last mission
    // again stop here, after the event above.
    if (std::exchange(_alreadyWin, true)) return;
    InvokeWin(map.CurrentMission->IDSecond == PeopleID::Default ? WinDelay : PairWinDelay);
}

void MissionManager::InvokeWin(float time) {
    CancelCalls("Win");
    CallLater("Win", time, Win);
}

void MissionManager::Win() {
    GAME->Win();
}

}  // namespace Orvane
