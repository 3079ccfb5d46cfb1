#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/core/ArrowType.h"
#include "game/people/PeopleID.h"

namespace Orvane {

enum class MissionSpecialType {
    Default,
    BreakUpMission,
    EnterMission,
    ExitShopMission,
    LaughtAtMission,
    GiftMission,
    MedicineMission,
    HeadacheMission,
    ZombieApocalypse,
    MarriageMission,
};

inline constexpr std::array<std::string_view, 10> MissionSpecialTypeNames{
    "Default",     "BreakUpMission",  "EnterMission",    "ExitShopMission",  "LaughtAtMission",
    "GiftMission", "MedicineMission", "HeadacheMission", "ZombieApocalypse", "MarriageMission"};

constexpr std::string_view ToString(MissionSpecialType type) {
    return MissionSpecialTypeNames.at(static_cast<std::size_t>(type));
}

/// The picture of a rifle mission.
enum class MissionRifleSpecialType {
    Default,
    FireFighter,
    GiantClown,
    Disco,
    CulinaryDuel,
    Intoxication,
    Paradise,
    GiantZombie,
    GiantZombieCry,
    Clown,
    Love,
    Angel,
    Devil,
};

inline constexpr std::array<std::string_view, 13> MissionRifleSpecialTypeNames{
    "Default",     "FireFighter",    "GiantClown", "Disco", "CulinaryDuel", "Intoxication", "Paradise",
    "GiantZombie", "GiantZombieCry", "Clown",      "Love",  "Angel",        "Devil"};

/// One mission of a level.
struct MissionScriptable {
    bool isSpecial = false;       ///< A scenario, chosen by `specialType`.
    bool isSpecialRifle = false;  ///< Bring most of the crowd into the feeling.
    PeopleID IDFirst = PeopleID::Default;
    PeopleID IDSecond = PeopleID::Default;    ///< `Default` in a one-person mission.
    ArrowType tutoType = ArrowType::Default;  ///< The feeling asked for.
    MissionSpecialType specialType = MissionSpecialType::Default;
    MissionRifleSpecialType specialRifleType = MissionRifleSpecialType::Default;

    virtual ~MissionScriptable() = default;

    bool Names(PeopleID id) const { return id == IDFirst || id == IDSecond; }
};

/// The type that a scenario's mission must have.
struct MissionScriptableSpecial : MissionScriptable {};

using MissionPtr = std::shared_ptr<const MissionScriptable>;

}  // namespace Orvane
