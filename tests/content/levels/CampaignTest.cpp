/*
 * Plays through the campaign's levels and checks their data against the running game: people stand
 * on the walkable mesh and in sight, missions introduce each feeling when it unlocks, decors vary
 * and help texts are translated. Two tests walk the list of levels while moving the game along
 * with it, so the loop and the game must stay on the same level. The others need the data alone,
 * or the translation manager of the started game.
 */
#include <algorithm>
#include <map>
#include <set>

#include "content/scene/GameContent.h"
#include "content/scene/Stage.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "support/GameTest.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"
#include "zendra/i18n/I18nResourcesManager.h"
#include "zendra/i18n/LanguageCodes.h"

namespace {

using namespace Orvane;
using Content::Level;

class Campaign : public Testing::GameTest {
protected:
    // Begins at the first level, in step with the loops over `Levels()`.
    void SetUp() override { StartAt(1); }

    static const std::vector<Level>& Levels() { return Content::LoadGameContent().levels; }

    static bool IsInSight(const People& person) {
        const Vec3 chest = person.target->Position();
        // The first thing hit on the way to the chest must be the person's own collider. Scenery
        // or somebody else in front makes this false, and so does hitting nothing.
        const auto hit =
            Physics::Raycast({Content::Stage::Eye, Normalized(chest - Content::Stage::Eye)}, 100);
        return hit && &hit->collider->Object() == &person.Object();
    }
};

TEST_F(Campaign, EverybodyStandsOnTheMeshAndInSight) {
    for (const Level& level : Levels()) {
        SCOPED_TRACE(TheMap().Object().name);
        for (const Level::Person& person : level.people) {
            EXPECT_TRUE(Navigation::IsOnMesh(person.position)) << ToString(person.id);
            // Someone who does not roam is simply tested at their own position again.
            EXPECT_TRUE(Navigation::IsOnMesh(person.roamTo.value_or(person.position))) << ToString(person.id);
            EXPECT_TRUE(IsInSight(Person(person.id))) << ToString(person.id);
        }
        if (level.door) {
            EXPECT_TRUE(Navigation::IsOnMesh(*level.door));
        }
        if (level.type == Map::Type::Rifle) {
            for (const Vec3 place : TheMap().GetClockPoints()) EXPECT_TRUE(Navigation::IsOnMesh(place));
        }
        // Winning and then going home moves the game to the next level. Without it `Person` and
        // `TheMap` would still answer for this level while the loop had gone on.
        TheGame().SetState(Game::States::Win);
        TheGame().SetState(Game::States::Home);
        Step(2);
    }
}

/// How close the line from the eye to `target` passes by someone standing at `place`, if they are in between.
float Clearance(Vec3 target, Vec3 place) {
    const Vec2 eye(Content::Stage::Eye.x, Content::Stage::Eye.z);
    const Vec2 to = Vec2(target.x, target.z) - eye;
    // The place projected on the line, as a fraction from 0 at the eye to 1 at the target; outside
    // that range it hides nothing. With the eye at (0, 0), the target at (0, 10) and the place at
    // (1, 5), it is 50 / 100 = 0.5, the nearest point is (0, 5) and the clearance 1.
    const float along = glm::dot(Vec2(place.x, place.z) - eye, to) / glm::dot(to, to);
    if (along <= 0 || along >= 1) return INFINITY;
    return glm::length(eye + to * along - Vec2(place.x, place.z));
}

TEST_F(Campaign, NobodyAMissionNamesIsHiddenBySomeoneAtTheEndOfTheirRoam) {
    constexpr float BodyWidth = 1.6f;  // Shoulders and arms, with room for the sway.
    for (const Level& level : Levels()) {
        SCOPED_TRACE(TheMap().Object().name);
        for (const Level::Person& named : level.people) {
            const bool isNamed = std::ranges::any_of(
                level.missions, [&](const MissionPtr& mission) { return mission->Names(named.id); });
            // Only a named person who stands still is tested here, and only against roamers.
            // Starting positions are covered by the sight test above.
            if (!isNamed || named.roamTo) continue;
            const Vec3 chest = Person(named.id).target->Position();
            for (const Level::Person& other : level.people) {
                if (other.id == named.id || !other.roamTo) continue;
                // Half of 1.6 is 0.8, so a roamer whose centre ends 0.7 from the line of sight
                // fails.
                EXPECT_GT(Clearance(chest, *other.roamTo), BodyWidth / 2)
                    << ToString(other.id) << " hides " << ToString(named.id);
            }
        }
        TheGame().SetState(Game::States::Win);
        TheGame().SetState(Game::States::Home);
        Step(2);
    }
}

TEST_F(Campaign, AsksForEveryFeelingWhereItUnlocksAndThenOfAPair) {
    std::map<ArrowType, int> firstAskedAt;
    std::set<ArrowType> askedOfAPair;
    for (int number = 1; number <= std::ssize(Levels()); ++number) {
        for (const MissionPtr& mission : Levels()[number - 1].missions) {
            if (mission->isSpecial || mission->isSpecialRifle) continue;
            // `emplace` leaves an existing entry alone, so the lowest level number stays. A
            // default second person marks a mission about one person.
            if (mission->IDSecond == PeopleID::Default) firstAskedAt.emplace(mission->tutoType, number);
            if (mission->IDSecond != PeopleID::Default) askedOfAPair.insert(mission->tutoType);
        }
    }
    for (const ArrowPtr& arrow : Content::LoadGameContent().catalogue.arrows) {
        EXPECT_TRUE(firstAskedAt.contains(arrow->arrowType) && askedOfAPair.contains(arrow->arrowType))
            << arrow->name;
        // Feelings unlocked at level 1 may be asked for at any level. For the rest, a missing
        // entry reads as 0 here and fails as well.
        if (arrow->unlockLvl > 1) {
            EXPECT_EQ(firstAskedAt[arrow->arrowType], arrow->unlockLvl) << arrow->name;
        }
    }
}

TEST_F(Campaign, UsesEveryDecorTwiceButNeverTwiceRunning) {
    std::array<int, DecorIDCount> uses{};
    for (std::size_t i = 0; i < Levels().size(); ++i) {
        // `at` throws for a decor outside the enumeration instead of counting past the array.
        ++uses.at(static_cast<std::size_t>(Levels()[i].decor));
        EXPECT_FALSE(i > 0 && Levels()[i].decor == Levels()[i - 1].decor) << "Map" << i;
    }
    EXPECT_GE(std::ranges::min(uses), 2);
}

// Into every language that has a table, so that a new one is held to it as soon as it ships.
TEST_F(Campaign, EveryHelpTextIsTranslated) {
    Zendra::I18nManager& i18n = *OVBehaviour::OVMANAGER->i18nManager;
    for (const auto& [language, table] : i18n.i18NResourcesManager->i18ns) {
        // In the default language a text may rightly equal its key, so the comparison below would
        // prove nothing.
        if (language == Zendra::DefaultLanguage) continue;
        i18n.SetLanguage(language);
        // The help text is itself the key, so getting it back unchanged is taken as a missing
        // translation.
        for (const Level& level : Levels()) EXPECT_NE(i18n.GetString(level.help), level.help) << language;
    }
}

}  // namespace
