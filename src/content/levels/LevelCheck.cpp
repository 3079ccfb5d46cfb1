/*
 * Checks a level that has been read against the catalogue and against its own rules, and reports
 * each breach at the JSON field that caused it. The checks walk the file's lists and the level's
 * lists by the same index, so the reader must keep their order and length. Missions are checked
 * first because the checks of people and props look at the first mission and need one to exist.
 */
#include "content/levels/LevelCheck.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "content/bonus/BonusKeys.h"

namespace Content {
namespace {

using namespace Orvane;

/// A proximity search sees no more.
constexpr std::size_t MostPeople = 10;

/// A shorter roam never leaves its marker.
constexpr float ShortestRoam = 2;

// Levels are counted from 1 here, so this is Map3, the first map that is replayed.
constexpr int FirstLevelWithArrowLimit = 4;

/// The feelings without which a mission cannot be met.
std::vector<ArrowType> FeelingsNeeded(const MissionScriptable& mission) {
    using enum ArrowType;
    // An ordinary mission needs just the one feeling it teaches.
    if (!mission.isSpecial) return {mission.tutoType};
    switch (mission.specialType) {
        case MissionSpecialType::BreakUpMission: return {Love};
        case MissionSpecialType::EnterMission: return {Angry};
        case MissionSpecialType::LaughtAtMission: return {Sad, Devil};
        case MissionSpecialType::GiftMission: return {Sad, Angel};
        case MissionSpecialType::MedicineMission: return {Vomit, Angel};
        case MissionSpecialType::HeadacheMission: return {Devil, Angel};
        case MissionSpecialType::ZombieApocalypse: return {Vomit, Hungry};
        case MissionSpecialType::MarriageMission: return {Vomit};
        // These yield an empty list, which `CheckMission` rejects for a scenario. They are named
        // instead of using a default label, so that a compiler can warn about a type not handled
        // here.
        case MissionSpecialType::Default:
        case MissionSpecialType::ExitShopMission: break;
    }
    return {};
}

/// Whether the scenario opens with this person holding a pose.
bool HoldsPose(const MissionScriptable& opening, PeopleID id) {
    using enum MissionSpecialType;
    if (opening.specialType == EnterMission) return id != opening.IDSecond;
    return (opening.specialType == BreakUpMission || opening.specialType == MarriageMission) &&
           opening.Names(id);
}

// Holds references only, so it must not outlive the arguments of `CheckLevel`.
struct Checker {
    const Level& level;
    int number;
    const Catalogue& catalogue;
    const JsonField& file;

    void CheckUnlocked(ArrowType feeling, const JsonField& field) const {
        // One arrow with this feeling is enough, and an arrow unlocked at exactly this level
        // counts.
        const bool unlocked = std::ranges::any_of(catalogue.arrows, [&](const ArrowPtr& arrow) {
            return arrow->arrowType == feeling && arrow->unlockLvl <= number;
        });
        field.Expect(unlocked, fmt::format("{} is not unlocked at level {}", ToString(feeling), number));
    }

    void CheckPresent(PeopleID id, const JsonField& field) const {
        field.Expect(std::ranges::count(level.people, id, &Level::Person::id) > 0, "is not among the people");
    }

    void CheckMission(const MissionScriptable& mission, bool isFirst, const JsonField& field) const {
        for (const ArrowType feeling : FeelingsNeeded(mission)) CheckUnlocked(feeling, field);
        // A rifle mission still has its feelings checked above, but its people and scenario are
        // not looked at.
        if (mission.isSpecialRifle) return;
        CheckPresent(mission.IDFirst, field["first"]);
        // The police come for any two fighters, so that scenario names its officer alone.
        const bool needsSecond = mission.isSpecial && mission.specialType != MissionSpecialType::EnterMission;
        // An ordinary mission may leave out the second person, but one that is named must be
        // present and differ from the first.
        if (needsSecond || mission.IDSecond != PeopleID::Default) {
            CheckPresent(mission.IDSecond, field["second"]);
            field["second"].Expect(mission.IDSecond != mission.IDFirst, "must differ from the first");
        }
        if (!mission.isSpecial) return;
        // The checks of poses and props read the first mission alone, so a scenario further down
        // would escape them.
        field["scenario"].Expect(isFirst, "only the first mission can be a scenario");
        field["scenario"].Expect(!FeelingsNeeded(mission).empty(), "can never be met");
    }

    void CheckMissions() const {
        const std::vector<JsonField> fields = file["missions"].Items();
        file["missions"].Expect(!fields.empty(), "must hold a mission");
        for (std::size_t i = 0; i < fields.size(); ++i) CheckMission(*level.missions[i], i == 0, fields[i]);

        const std::vector<JsonField> essential = file["essential"].Items();
        file["essential"].Expect(!essential.empty(), "must name a feeling");
        for (std::size_t i = 0; i < essential.size(); ++i) CheckUnlocked(level.essential[i], essential[i]);
        file["help"].Expect(!level.help.empty(), "must not be empty");
    }

    void CheckPeople() const {
        const std::vector<JsonField> fields = file["people"].Items();
        file["people"].Expect(!fields.empty() && fields.size() <= MostPeople,
                              fmt::format("must hold 1 to {} people", MostPeople));
        // Starting with `Default` in the set makes a person without a real id fail just like a
        // duplicate.
        std::set<PeopleID> taken{PeopleID::Default};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Level::Person& person = level.people[i];
            fields[i]["id"].Expect(taken.insert(person.id).second, "must be somebody not yet in the level");
            if (!person.roams) continue;
            const JsonField roam = fields[i]["roam"];
            roam.Expect(!HoldsPose(*level.missions.front(), person.id), "a person in a pose does not roam");
            // A roam without a target passes. With one, exactly 2 is far enough and 1.5 is not.
            roam.Expect(!person.roamTo || Distance(*person.roamTo, person.position) >= ShortestRoam,
                        fmt::format("must be at least {} away", ShortestRoam));
        }
    }

    void CheckProp(std::string_view name, bool present, MissionSpecialType scenario) const {
        // The type is compared without asking `isSpecial`, so an ordinary mission has to leave it
        // at `Default`.
        const bool needed = level.missions.front()->specialType == scenario;
        // A prop that is neither needed nor present is skipped. When it is needed the condition
        // holds, so an absent key has to be caught by the lookup `file[name]` itself.
        if (needed || present)
            file[name].Expect(needed, fmt::format("belongs to a {} level", ToString(scenario)));
    }

    void CheckProps() const {
        CheckProp("door", level.door.has_value(), MissionSpecialType::EnterMission);
        CheckProp("ring", level.ring.has_value(), MissionSpecialType::MarriageMission);
        // Counts down the finales still allowed. In a rifle level the first one found sees 1 and
        // passes, the second sees 0 and fails; in other levels the first already sees 0. A rifle
        // level without a finale passes.
        int finalesLeft = level.type == Map::Type::Rifle ? 1 : 0;
        for (const char* finale : {"giant", "fires", "barbecues"}) {
            if (const auto field = file.Find(finale))
                field->Expect(finalesLeft-- > 0, "only a rifle level has a finale, and only one");
        }
    }

    void CheckWeapons() const {
        if (const auto arrows = file.Find("arrows")) {
            // In a level 0 stands for no limit, so a file that wants none must leave the key out
            // instead of writing 0.
            arrows->Expect(level.arrows > 0, "must be above 0");
            arrows->Expect(level.type == Map::Type::Default, "only the bow's shots are counted");
            arrows->Expect(number >= FirstLevelWithArrowLimit, "the first levels cannot be lost");
        }
        if (level.type == Map::Type::Default) return;
        // A level with a weapon of its own must exclude every weapon bonus, not just one of them.
        for (const char* key : BonusKeys::Weapons) {
            file["excludeBonuses"].Expect(
                std::ranges::count(level.excludedBonuses, key) > 0,
                fmt::format("must hold \"{}\": the level needs its own weapon", key));
        }
    }
};

}  // namespace

void CheckLevel(const Level& level, int number, const Catalogue& catalogue, const JsonField& file) {
    const Checker checker{level, number, catalogue, file};
    // Must stay first: the next two use `missions.front()`, which needs the list to have been
    // found not empty.
    checker.CheckMissions();
    checker.CheckPeople();
    checker.CheckProps();
    checker.CheckWeapons();
}

}  // namespace Content
