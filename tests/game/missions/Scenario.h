#pragma once

#include <string>

#include "game/menus/MenuGame.h"
#include "game/missions/EndMissionEffects.h"
#include "game/missions/MissionManager.h"
#include "support/StreetTest.h"

namespace Testing {

/// A level on the street played with the scenario or the finale that it names.
class Scenario : public StreetTest {
protected:
    static bool IsMet() { return TheGame().menuGame->missionManager->IsAlreadyWon(); }

    bool Shows(const char* effect, float seconds = 6) {
        return RunUntil([effect] { return CountInLevel(effect) > 0; }, seconds);
    }

    /// Makes four of the five feel the same on a rifle level with that finale.
    Orvane::EndMissionEffects& MeetCrowdMission(const std::string& finale) {
        PlayOn(Five, R"({"crowd": "Devil", "feeling": "Devil"})", R"("type": "Rifle", )" + finale);
        for (const Orvane::PeopleID id : {Chef, Nurse, Pirate, Punk}) Hit(id, Orvane::ArrowType::Devil);
        return TheMap().Object().Get<Orvane::EndMissionEffects>();
    }
};

}  // namespace Testing
