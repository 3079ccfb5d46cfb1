/*
 * Turns the JSON of one level into a `Level`, with `ReadLevel` at the top handing people, missions
 * and places to smaller readers. Objects are held to a list of allowed keys before anything is
 * read from them. What a level cannot do without is indexed with `[]`, while `Find` serves the
 * optional keys, and one that is absent leaves the default of the field as it was. Lists keep the
 * order of the file.
 */
#include "content/levels/LevelFile.h"

namespace Content {
namespace {

using namespace Orvane;

constexpr std::array<std::string_view, 3> MapTypeNames{"Default", "Rifle", "Sniper"};

/// [x, z] on the ground, or [x, y, z].
Vec3 ReadPlace(const JsonField& field) {
    const std::vector<JsonField> numbers = field.Items();
    // The count has to be checked before `front` and `back`, which need a list that is not empty.
    // Those two are x and z in both forms, so only y depends on the count: [3, 5] gives (3, 0, 5)
    // and [3, 1, 5] gives (3, 1, 5).
    field.Expect(numbers.size() == 2 || numbers.size() == 3, "must be [x, z] or [x, y, z]");
    return {numbers.front().Float(), numbers.size() == 3 ? numbers[1].Float() : 0, numbers.back().Float()};
}

std::vector<Vec3> ReadPlaces(const JsonField& file, std::string_view name) {
    std::vector<Vec3> places;
    for (const JsonField& place : file.ItemsOf(name)) places.push_back(ReadPlace(place));
    return places;
}

Level::Person ReadPerson(const JsonField& field) {
    field.AllowOnly({"id", "at", "facing", "roam", "special"});
    Level::Person person{field["id"].Named<PeopleID>(PeopleIDNames), ReadPlace(field["at"])};
    if (const auto facing = field.Find("facing")) person.facing = facing->Float();
    if (const auto special = field.Find("special")) person.isSpecial = special->Bool();
    if (const auto roam = field.Find("roam")) {
        // `roam` takes three forms: false keeps the person still, true lets them roam with no
        // target, and anything that is not a boolean is read as the place to roam to, which
        // implies roaming.
        person.roams = !roam->IsBool() || roam->Bool();
        if (!roam->IsBool()) person.roamTo = ReadPlace(*roam);
    }
    return person;
}

MissionPtr ReadMission(const JsonField& field) {
    field.AllowOnly({"feeling", "first", "second", "scenario", "crowd"});
    const auto scenario = field.Find("scenario");
    const auto crowd = field.Find("crowd");
    field.Expect(!scenario || !crowd, "cannot be both a scenario and a crowd mission");

    // The class has to be settled at creation, so the scenario is looked up first. Both branches
    // come out as one pointer type, through which the fields below are set.
    const auto mission =
        scenario ? std::make_shared<MissionScriptableSpecial>() : std::make_shared<MissionScriptable>();
    mission->isSpecial = scenario.has_value();
    mission->isSpecialRifle = crowd.has_value();
    // A scenario takes the place of the feeling, but still names its people below.
    if (scenario) {
        mission->specialType = scenario->Named<MissionSpecialType>(MissionSpecialTypeNames);
    } else {
        mission->tutoType = field["feeling"].Named<ArrowType>(ArrowTypeNames);
    }
    // A crowd mission has a feeling and a crowd type but no named people. Otherwise `first` is
    // required and `second` may be left out.
    if (crowd) {
        mission->specialRifleType = crowd->Named<MissionRifleSpecialType>(MissionRifleSpecialTypeNames);
    } else {
        mission->IDFirst = field["first"].Named<PeopleID>(PeopleIDNames);
        if (const auto second = field.Find("second"))
            mission->IDSecond = second->Named<PeopleID>(PeopleIDNames);
    }
    return mission;
}

}  // namespace

Level ReadLevel(const JsonField& file) {
    file.AllowOnly({"decor", "type", "help", "arrows", "essential", "excludeBonuses", "people", "missions",
                    "goldTargets", "door", "ring", "giant", "fires", "barbecues"});
    Level level{file["decor"].Named<DecorID>(DecorIDNames)};
    if (const auto type = file.Find("type")) level.type = type->Named<Map::Type>(MapTypeNames);
    if (const auto help = file.Find("help")) level.help = help->Text();
    if (const auto arrows = file.Find("arrows")) level.arrows = arrows->Int();
    for (const JsonField& feeling : file.ItemsOf("essential"))
        level.essential.push_back(feeling.Named<ArrowType>(ArrowTypeNames));
    for (const JsonField& key : file.ItemsOf("excludeBonuses")) level.excludedBonuses.push_back(key.Text());
    for (const JsonField& person : file["people"].Items()) level.people.push_back(ReadPerson(person));
    for (const JsonField& mission : file["missions"].Items()) level.missions.push_back(ReadMission(mission));

    level.goldTargets = ReadPlaces(file, "goldTargets");
    if (const auto door = file.Find("door")) level.door = ReadPlace(*door);
    if (const auto ring = file.Find("ring")) level.ring = ReadPlace(*ring);
    if (const auto giant = file.Find("giant")) level.giant = ReadPlace(*giant);
    level.fires = ReadPlaces(file, "fires");
    level.barbecues = ReadPlaces(file, "barbecues");
    return level;
}

}  // namespace Content
