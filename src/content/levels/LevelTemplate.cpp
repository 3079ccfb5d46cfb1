/*
 * Turns a `Level` into a template whose closure fills an empty root with the map, its people and
 * its props. `BuildLevel` runs `AddMap` first, because the rifle and sniper flags set there decide
 * whether a finale or a foreground is added. The missions are held by pointer, so maps built from
 * one template refer to the same mission objects.
 */
#include "content/levels/LevelTemplate.h"

#include <algorithm>

#include "content/levels/Foreground.h"
#include "content/levels/Props.h"
#include "content/people/Giant.h"
#include "content/people/Looks.h"
#include "content/people/Person.h"
#include "content/weapons/GoldTarget.h"
#include "game/bonus/ExcludeBonus.h"
#include "game/missions/EndMissionEffects.h"

namespace Content {
namespace {

using namespace Orvane;

/// Where somebody who stands still keeps the roam marker, so that no walk ever touches it.
constexpr Vec3 OutOfReach{0, -100, 0};

SceneObject& AddFacingPlayer(SceneObject& root, std::string name, Vec3 position) {
    SceneObject& prop = root.AddChild(std::move(name), position);
    // Half a turn about the vertical axis makes a prop that looks along its own +z look towards -z
    // of the root.
    prop.SetLocalRotation(Euler(0, 180, 0));
    return prop;
}

// Under a parent of their own: a person's sibling index is its place in a gathering.
void AddPeople(SceneObject& root, const Level& level) {
    SceneObject& crowd = root.AddChild("People");
    for (const Level::Person& person : level.people) {
        SceneObject& body = crowd.AddChild("Person", person.position);
        body.SetLocalRotation(Euler(0, person.facing, 0));
        // The offset is in the body's own space, so the body must have its position and rotation
        // before `ToLocal` is called. With an unmoved root, a person at (2, 0, 0) with facing 0
        // who roams to (5, 0, 0) gets (3, 0, 0). Somebody who roams without a target gets the
        // origin, which is where they stand.
        const Vec3 roamOffset = person.roamTo  ? body.ToLocal(*person.roamTo)
                                : person.roams ? Origin
                                               : OutOfReach;
        BuildPerson(body, LoadLooks().at(person.id), {person.roams, person.isSpecial, roamOffset});
    }
}

// Expects at least one mission, since `effects.back()` is undefined on an empty list. `AddMap` has
// already thrown by then if there is none.
void AddFinale(SceneObject& root, Map& map, const Level& level) {
    using Effects = EndMissionEffects::Effects;
    auto& finale = root.Add<EndMissionEffects>();
    finale.map = map;
    // One effect for each mission, of which only the last can become something other than `None`.
    // The blocks below write to that same entry, so the later one wins: a level with both a giant
    // and fires ends with `FireFighter`.
    finale.effects.assign(level.missions.size(), Effects::None);

    if (level.giant) {
        SceneObject& body = AddFacingPlayer(root, "Giant", *level.giant);
        const Giant giant = BuildGiant(body);
        finale.Giant = body.Add<GiantAnim>();
        finale.Giant->animator = giant.animator;
        finale.Giant->armature = giant.armature;
        finale.effects.back() = Effects::Giant;
    }
    for (const Vec3 place : level.fires) {
        finale.Fire.emplace_back(BuildBurningPile(root.AddChild("Fire", place)));
        finale.effects.back() = Effects::FireFighter;
    }
    for (const Vec3 place : level.barbecues) {
        SceneObject& barbecue = root.AddChild("Barbecue", place);
        BuildBarbecue(barbecue);
        // Built in full but inactive, so it stays out of sight until it is activated through the
        // reference kept in `finale.barbecues`.
        barbecue.SetActive(false);
        finale.barbecues.emplace_back(barbecue);
        finale.effects.back() = Effects::Barbecue;
    }
}

Map& AddMap(SceneObject& root, const Level& level, const Catalogue& catalogue) {
    auto& map = root.Add<Map>();
    map.missionList = level.missions;
    map.decorID = level.decor;
    map.type = level.type;
    map.helpIndice = level.help;
    map.arrowCount = level.arrows;
    // The first mission alone decides whether the map is special. `at` throws for a level without
    // missions.
    map.isSpecialMap = level.missions.at(0)->isSpecial;
    map.isSpecialRiftMap = level.type == Map::Type::Rifle;
    map.isSpecialSniperMap = level.type == Map::Type::Sniper;
    // In the level's order, which is the order its help text asks for them in.
    const std::vector<ArrowPtr>& definitions = map.isSpecialRiftMap ? catalogue.ammos : catalogue.arrows;
    // Looks each feeling up by its `arrowType`, among the ammos on a rifle map and the arrows on
    // any other. The first match is taken, and a feeling with no definition is left out without an
    // error.
    for (const ArrowType feeling : level.essential) {
        const auto definition =
            std::ranges::find(definitions, feeling, [](const ArrowPtr& d) { return d->arrowType; });
        if (definition != definitions.end()) map.arrowsEssential.push_back(*definition);
    }
    return map;
}

void BuildLevel(SceneObject& root, const Level& level, const Catalogue& catalogue) {
    Map& map = AddMap(root, level, catalogue);
    if (!level.excludedBonuses.empty()) root.Add<ExcludeBonus>().bonuses = level.excludedBonuses;
    AddPeople(root, level);
    for (const Vec3 place : level.goldTargets) BuildGoldTarget(root.AddChild("GoldTarget", place));
    if (level.door) BuildGuardedDoor(root.AddChild("Door", *level.door));
    if (level.ring) BuildWedding(root.AddChild("Wedding", *level.ring));
    if (map.isSpecialRiftMap) AddFinale(root, map, level);
    if (map.isSpecialSniperMap) BuildForeground(root.AddChild("Foreground"), level.decor);
}

}  // namespace

MapTemplate MakeLevelTemplate(std::string name, Level level, const Catalogue& catalogue) {
    // Copied out before `level` is moved into the closure. The closure owns its level and only
    // reads it, so it can build any number of scenes, but it holds the catalogue by reference.
    const DecorID decor = level.decor;
    return {decor, {std::move(name), [level = std::move(level), &catalogue](SceneObject& root) {
                        BuildLevel(root, level, catalogue);
                    }}};
}

}  // namespace Content
