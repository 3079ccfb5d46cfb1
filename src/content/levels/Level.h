#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Map.h"

namespace Content {

/// What a file of assets/Maps says; docs/content.md describes the format.
struct Level {
    struct Person {
        Orvane::PeopleID id = Orvane::PeopleID::Default;
        Engine::Vec3 position = Engine::Origin;
        float facing = 180;  ///< Yaw in degrees; 180 faces the player.
        bool roams = false;
        std::optional<Engine::Vec3> roamTo;  ///< Without one, a person who roams searches for a place.
        bool isSpecial = false;
    };

    Orvane::DecorID decor = Orvane::DecorID::Beach;
    Orvane::Map::Type type = Orvane::Map::Type::Default;
    std::string help;
    int arrows = 0;  ///< 0 for no limit.
    std::vector<Orvane::ArrowType> essential;
    std::vector<std::string> excludedBonuses;
    std::vector<Person> people;
    std::vector<Orvane::MissionPtr> missions;

    std::vector<Engine::Vec3> goldTargets;
    std::optional<Engine::Vec3> door;
    std::optional<Engine::Vec3> ring;

    /// A rifle level's finale is whichever of these it has.
    std::optional<Engine::Vec3> giant;
    std::vector<Engine::Vec3> fires;
    std::vector<Engine::Vec3> barbecues;
};

}  // namespace Content
