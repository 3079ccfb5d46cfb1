#pragma once

#include <optional>

#include "game/core/Map.h"
#include "game/people/People.h"

namespace Playtest {

/// One arrow or bullet: whom to hit, and with what.
struct Shot {
    Orvane::People* who = nullptr;
    Orvane::ArrowType feeling = Orvane::ArrowType::Default;
    Orvane::People* instead = nullptr;  ///< Somebody whom the same hit would serve as well, if any.
};

/// Reads the level's current mission and the people's states and tells which hit brings the mission nearer:
/// the people it names and the feeling it asks for, in the order that its kind needs. Asked again after
/// every hit, so that a feeling that wore off is simply asked for again. `near` breaks ties between people
/// who would serve alike: the nearest is taken. None when no hit would help.
std::optional<Shot> NextShot(const Orvane::Map& map, Engine::Vec3 near);

/// Whether a projectile can still hit the person.
bool IsTarget(const Orvane::People& person);

}  // namespace Playtest
