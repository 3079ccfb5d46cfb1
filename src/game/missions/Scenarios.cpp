/*
 * Maps a special mission type to the behaviour that stages it and adds that behaviour to the level
 * object. Callers must allow for null, which stands for a type without a scenario.
 */
#include "game/missions/Scenarios.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/missions/BreakUpBehaviour.h"
#include "game/missions/GiftBehaviour.h"
#include "game/missions/HeadacheBehaviour.h"
#include "game/missions/LaughtAtBehaviour.h"
#include "game/missions/MariageBehaviour.h"
#include "game/missions/MedicineBehaviour.h"
#include "game/missions/PoliceBehaviour.h"
#include "game/missions/ZombieApocalypse.h"

namespace Orvane {

BaseBehaviour* AddScenario(SceneObject& level, MissionSpecialType type) {
    switch (type) {
        case MissionSpecialType::Default: Log::Warning("Shouldn't happen"); return nullptr;
        case MissionSpecialType::BreakUpMission: return &level.Add<BreakUpBehaviour>();
        case MissionSpecialType::EnterMission: return &level.Add<PoliceBehaviour>();
        // Null without a warning, unlike Default: this type is accepted but has nothing to stage,
        // and `MatchSpecial` does not report it as met either.
        case MissionSpecialType::ExitShopMission: return nullptr;
        case MissionSpecialType::LaughtAtMission: return &level.Add<LaughtAtBehaviour>();
        case MissionSpecialType::GiftMission: return &level.Add<GiftBehaviour>();
        case MissionSpecialType::MedicineMission: return &level.Add<MedicineBehaviour>();
        case MissionSpecialType::HeadacheMission: return &level.Add<HeadacheBehaviour>();
        case MissionSpecialType::ZombieApocalypse: return &level.Add<ZombieApocalypse>();
        case MissionSpecialType::MarriageMission: return &level.Add<MariageBehaviour>();
    }
    // Reached by a value that is none of the cases above, since each of them returns.
    throw std::out_of_range("unknown special mission type");
}

}  // namespace Orvane
