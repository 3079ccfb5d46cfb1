#include "playtest/MissionReading.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "game/core/Layers.h"

namespace Playtest {

using namespace Orvane;
using enum ArrowType;

namespace {

using Filter = std::function<bool(const People&)>;

/// The mission's people and the level's crowd, as a scenario sees them.
struct Cast {
    const Map& map;
    Vec3 near;
    People* first = nullptr;
    People* second = nullptr;

    /// The one nearest to `near` that `filter` lets through and a projectile can hit.
    People* Nearest(const Filter& filter) const {
        People* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Ref<People>& person : map.peoples) {
            if (!person || !IsTarget(*person) || !filter(*person)) continue;
            const float distance = glm::distance(person->Position(), near);
            if (distance < best) best = distance, nearest = person.Get();
        }
        return nearest;
    }

    bool IsNamed(const People& person) const { return &person == first || &person == second; }

    /// Somebody not named by the mission, nearest to `to`.
    People* Outsider(const People* to, const Filter& filter = {}) const {
        const Cast from{map, to ? to->Position() : near, first, second};
        return from.Nearest([&](const People& p) { return !IsNamed(p) && (!filter || filter(p)); });
    }

    bool AnyOther(ArrowType state, const People* except = nullptr) const {
        return std::ranges::any_of(map.peoples, [&](const Ref<People>& p) {
            return p && p.Get() != except && !IsNamed(*p) && p->currentState == state;
        });
    }
};

std::optional<Shot> Aimed(People* who, ArrowType feeling) {
    if (!who) return std::nullopt;
    return Shot{who, feeling};
}

bool IsZombie(const People& person) {
    const auto sick = [](ArrowType state) { return state == Vomit || state == Hungry; };
    return sick(person.currentState) && sick(person.previousState);
}

/// A two-person mission is met by a hit on one of the pair whose partner, found among those in the same
/// feeling, is the other: so the second is made to feel it first.
std::optional<Shot> Ordinary(const Cast& cast, ArrowType feeling) {
    if (!cast.second || cast.second->currentState == feeling) return Aimed(cast.first, feeling);
    if (cast.first->currentState == feeling) return Aimed(cast.second, feeling);
    return Shot{cast.second, feeling, cast.first};
}

/// More than most of the crowd must feel it at once.
std::optional<Shot> Crowd(const Cast& cast, ArrowType feeling) {
    return Aimed(cast.Nearest([&](const People& p) { return p.currentState != feeling; }), feeling);
}

std::optional<Shot> Scenario(const Cast& cast, MissionSpecialType type) {
    People* const a = cast.first;
    People* const b = cast.second;
    switch (type) {
        // One of the couple falls for somebody else, who must already be in love.
        case MissionSpecialType::BreakUpMission:
            if (!cast.AnyOther(Love)) return Aimed(cast.Outsider(a), Love);
            return Aimed(a, Love);
        // Two people in the queue fight, the officer being the first person.
        case MissionSpecialType::EnterMission: {
            const auto notOfficer = [a](const People& p) { return &p != a; };
            const People* angry =
                cast.Nearest([&](const People& p) { return notOfficer(p) && p.currentState == Angry; });
            const Cast around{cast.map, angry ? angry->Position() : cast.near, a, nullptr};
            return Aimed(around.Nearest([&](const People& p) { return notOfficer(p) && &p != angry; }),
                         Angry);
        }
        // A devil laughs at the sick second person.
        case MissionSpecialType::LaughtAtMission:
            if (b->currentState != Vomit && b->currentState != Sad) return Aimed(b, Vomit);
            return Aimed(cast.Outsider(b), Devil);
        // The first person, an angel, comes to the second in need.
        case MissionSpecialType::GiftMission:
            if (b->currentState != Sad) return Aimed(b, Sad);
            return Aimed(a, Angel);
        case MissionSpecialType::MedicineMission:
            if (b->currentState != Vomit) return Aimed(b, Vomit);
            return Aimed(a, Angel);
        // An angel and a devil near the first person.
        case MissionSpecialType::HeadacheMission: {
            const auto notSufferer = [a](const People& p) { return &p != a; };
            const auto inState = [&](ArrowType state) {
                return cast.Nearest(
                    [&](const People& p) { return notSufferer(p) && p.currentState == state; });
            };
            const Cast around{cast.map, a->Position(), a, nullptr};
            const auto free = [&](const People& p) {
                return notSufferer(p) && p.currentState != Angel && p.currentState != Devil;
            };
            if (!inState(Angel)) return Aimed(around.Nearest(free), Angel);
            if (!inState(Devil)) return Aimed(around.Nearest(free), Devil);
            return std::nullopt;
        }
        // A person sick and then hungry turns and bites; those who escape are turned by hand.
        case MissionSpecialType::ZombieApocalypse: {
            const auto human = [](const People& p) { return !IsZombie(p); };
            People* patient = a && IsTarget(*a) && human(*a) ? a : cast.Nearest(human);
            if (!patient) return std::nullopt;
            return Aimed(patient, patient->currentState == Vomit ? Hungry : Vomit);
        }
        // The wedding is spoilt by a clown's nose on either of the pair.
        case MissionSpecialType::MarriageMission: return Aimed(a, Clown);
        default: return std::nullopt;
    }
}

}  // namespace

bool IsTarget(const People& person) {
    return person.Object().IsActiveInHierarchy() && person.Object().tag == Tags::Character;
}

std::optional<Shot> NextShot(const Map& map, Vec3 near) {
    const MissionScriptable& mission = *map.CurrentMission;
    const Cast cast{map, near, map.FindPerson(mission.IDFirst), map.FindPerson(mission.IDSecond)};
    if (mission.isSpecialRifle) return Crowd(cast, mission.tutoType);
    if (mission.isSpecial) return cast.first ? Scenario(cast, mission.specialType) : std::nullopt;
    return Ordinary(cast, mission.tutoType);
}

}  // namespace Playtest
