/*
 * Decides whether the current mission is met. Tutorial missions compare the ids and the arrow of
 * the hit, while rifle and special missions mostly look at what the people in the level feel now,
 * the hit being just the moment to look. Most matchers end in `TickIf`, which marks the panel on
 * success.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/missions/MissionManager.h"
#include "game/people/People.h"

namespace Orvane {
namespace {

using enum ArrowType;

// Has to be exceeded, not just reached: of ten people, seven are too few and eight are enough.
constexpr float CrowdShare = 0.7f;

Map& Level() {
    return *OVBehaviour::GAME->map;
}

const MissionScriptable& Mission() {
    return *Level().CurrentMission;
}

// The second id may be Default, for a mission about one person, but the first may not, and the two
// must differ.
bool NamesItsPeopleProperly(const MissionScriptable& mission) {
    if (mission.IDFirst != mission.IDSecond && mission.IDFirst != PeopleID::Default) return true;
    Log::Warning("not supposed to happen");
    return false;
}

People* Named(PeopleID id) {
    People* person = Level().FindPerson(id);
    if (!person) Log::Warning("the mission names " + std::string(ToString(id)) + ", who is not in the level");
    return person;
}

bool FeelsEither(const People& person, ArrowType one, ArrowType other) {
    return person.currentState == one || person.currentState == other;
}

// Partners are compared by id; a person without a partner does not count.
bool HasAnotherPartner(const People& person, ArrowType feeling, const People& than) {
    return person.currentState == feeling && person.Partner() && person.GetPartnerID() != than.idPeople;
}

// Both the present and the previous state must be a symptom, so somebody who was well before a
// first Vomit is not yet a zombie.
bool IsZombie(const Ref<People>& person) {
    return FeelsEither(*person, Vomit, Hungry) &&
           (person->previousState == Vomit || person->previousState == Hungry);
}

}  // namespace

bool MissionManager::MatchTuto(PeopleID firstID, PeopleID secondID, ArrowType arrowType) {
    const MissionScriptable& mission = Mission();
    // A hit with the wrong arrow wipes the ticks earned by earlier hits.
    if (arrowType != mission.tutoType) {
        Checking("Left", false);
        Checking("Right", false);
        return false;
    }
    if (!NamesItsPeopleProperly(mission)) return false;
    if (mission.IDSecond == PeopleID::Default) return TickIf(firstID == mission.IDFirst, {"Left"});
    if (!mission.Names(firstID)) return false;

    // For a mission of A and B, hitting B while B is paired with C ticks Right, clears Left and
    // fails; if the partner is A, both are ticked and the mission is met.
    const bool hitLeft = firstID == mission.IDFirst;
    const bool paired = secondID == (hitLeft ? mission.IDSecond : mission.IDFirst);
    Checking(hitLeft ? "Left" : "Right", true);
    Checking(hitLeft ? "Right" : "Left", paired);
    return paired;
}

bool MissionManager::MatchRifle(ArrowType) {
    const auto& peoples = Level().peoples;
    const auto feeling = std::ranges::count(peoples, Mission().tutoType,
                                            [](const Ref<People>& person) { return person->currentState; });
    // The emptiness test comes first to keep 0 / 0 out of the comparison.
    return !peoples.empty() && static_cast<float>(feeling) / static_cast<float>(peoples.size()) > CrowdShare;
}

bool MissionManager::MatchSpecial(PeopleID firstID, PeopleID, ArrowType) {
    if (!NamesItsPeopleProperly(Mission())) return false;
    switch (Mission().specialType) {
        case MissionSpecialType::Default:
        // Neither type can be met by a hit.
        case MissionSpecialType::ExitShopMission: return false;
        case MissionSpecialType::BreakUpMission: return MatchBreakUp();
        case MissionSpecialType::EnterMission: return MatchEnterMission(firstID);
        case MissionSpecialType::LaughtAtMission: return MatchLaughtAt();
        case MissionSpecialType::GiftMission: return MatchGiftMission();
        case MissionSpecialType::MedicineMission: return MatchMedicineMission();
        case MissionSpecialType::HeadacheMission: return MatchHeadacheMission();
        case MissionSpecialType::ZombieApocalypse: return ZombieApocalypse();
        case MissionSpecialType::MarriageMission: return MatchMarriageMission();
    }
    throw std::out_of_range("unknown special mission type");
}

bool MissionManager::MatchBreakUp() {
    const People* one = Named(Mission().IDFirst);
    const People* other = Named(Mission().IDSecond);
    if (!one || !other) return false;
    // One straying partner is enough: if the first is in love and paired with a third person, it
    // does not matter what the other feels.
    return TickIf(HasAnotherPartner(*one, Love, *other) || HasAnotherPartner(*other, Love, *one),
                  {"Left", "Right"});
}

bool MissionManager::MatchEnterMission(PeopleID firstID) {
    const People* officer = Named(Mission().IDFirst);
    const People* hit = Level().FindPerson(firstID);
    // The person hit is looked up without `Named`, because the mission does not name them; they
    // must be angry and paired with somebody other than the officer.
    return TickIf(officer && hit && HasAnotherPartner(*hit, Angry, *officer), {"Left"});
}

bool MissionManager::MatchLaughtAt() {
    People* victim = Named(Mission().IDSecond);
    return TickIf(
        victim && FeelsEither(*victim, Vomit, Sad) && victim->SearchPeopleByState(Devil).foundPerson,
        {"Left", "Right"});
}

bool MissionManager::MatchErrand(ArrowType need) {
    const People* angel = Named(Mission().IDFirst);
    People* needy = Named(Mission().IDSecond);
    if (!angel || !needy || needy->currentState != need) return false;
    // Another angel turning up in the search instead of the named one does not count.
    return TickIf(needy->SearchPeopleByState(Angel, People::FarRadius).foundPerson == angel,
                  {"Right", "Left"});
}

bool MissionManager::MatchHeadacheMission() {
    People* sufferer = Named(Mission().IDFirst);
    const auto isNear = [sufferer](ArrowType feeling) {
        return sufferer->SearchPeopleByState(feeling, People::FarRadius).foundPerson != nullptr;
    };
    // `sufferer` is tested first because `isNear` dereferences it.
    return TickIf(sufferer && isNear(Angel) && isNear(Devil), {"Left"});
}

bool MissionManager::ZombieApocalypse() {
    return TickIf(std::ranges::all_of(Level().peoples, IsZombie), {"Left"});
}

bool MissionManager::MatchMarriageMission() {
    const People* one = Named(Mission().IDFirst);
    const People* other = Named(Mission().IDSecond);
    if (!one || !other) return false;
    return TickIf(FeelsEither(*one, Vomit, Clown) || FeelsEither(*other, Vomit, Clown), {"Left", "Right"});
}

bool MissionManager::zombiePharmacie() {
    return TickIf(std::ranges::none_of(Level().peoples, IsZombie), {"Left"});
}

bool MissionManager::loveEternal() {
    const auto isInLove = [](const Ref<People>& person) { return person->currentState == Love; };
    return TickIf(std::ranges::all_of(Level().peoples, isInLove), {"Left"});
}

bool MissionManager::TickIf(bool met, std::initializer_list<std::string_view> marks) {
    // A failed check leaves the marks as they are; clearing them is left to `MatchTuto` and
    // `ResetMission`.
    if (!met) return false;
    for (const std::string_view mark : marks) Checking(mark, true);
    return true;
}

}  // namespace Orvane
