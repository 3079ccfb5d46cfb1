/*
 * Checks how the mission manager judges hits: the order of missions, the marks for a pair, the
 * share that a crowd needs, the delay before the win, and missions that cannot be met. Most tests
 * build a level with PlayOn, hit people and read the manager through Referee, then let time run to
 * see whether the game's state changes. A met mission does not win at once, so the verdict and the
 * win are checked apart.
 */
#include <gmock/gmock.h>

#include "game/core/ResourcesManager.h"
#include "game/menus/MenuGame.h"
#include "game/missions/BaseBehaviour.h"
#include "game/missions/MissionManager.h"
#include "game/weapons/Bow.h"
#include "support/StreetTest.h"

namespace {

using namespace Orvane;
using enum ArrowType;

class Missions : public Testing::StreetTest {
protected:
    static MissionManager& Referee() { return *TheGame().menuGame->missionManager; }

    // The two characters fill the string through its initializer list, left mark first: "L-" means
    // that only the left one is shown.
    static std::string Marks() {
        return {Referee()._checkLeft->IsActive() ? 'L' : '-', Referee()._checkRight->IsActive() ? 'R' : '-'};
    }

    // Brackets the moment of the win. For 3 seconds the game must still be playing at 2.9 and have
    // been won by 3.1.
    void ExpectWinAfter(float seconds) {
        RunFor(seconds - 0.1f);
        EXPECT_EQ(TheGame().State(), Game::States::Playing);
        RunFor(0.2f);
        EXPECT_EQ(TheGame().State(), Game::States::Win);
    }
};

TEST_F(Missions, AreMetInOrderAndTheLastWinsAfterThreeSeconds) {
    PlayOn(Five, R"({"feeling": "Devil", "first": "Chef"}, {"feeling": "Angel", "first": "Nurse"})");
    // Nurse's angel belongs to the second mission and comes too early, and the pirate is not named
    // at all, so the index stays at 0.
    Hit(Nurse, Angel);
    Hit(Pirate, Devil);
    EXPECT_EQ(TheMap().ActualMission, 0);
    Hit(Chef, Devil);
    EXPECT_EQ(TheMap().ActualMission, 1);
    EXPECT_FALSE(Referee().IsAlreadyWon());
    Hit(Nurse, Angel);
    EXPECT_EQ(Marks(), "L-");
    ExpectWinAfter(3);
}

TEST_F(Missions, APairNeedsEachOtherAndAnyWrongFeelingClearsTheMarks) {
    PlayOn(Five, R"({"feeling": "Love", "first": "Chef", "second": "Nurse"})");
    Hit(Pirate, Love);
    EXPECT_EQ(Marks(), "--");
    Hit(Nurse, Love);
    EXPECT_EQ(Marks(), "-R");
    Hit(Punk, Sad);
    EXPECT_EQ(Marks(), "--");
    // One hit on Chef brings back both marks, with no second hit on Nurse: the wrong feeling
    // cleared the marks but not her part in the pair.
    Hit(Chef, Love);
    EXPECT_EQ(Marks(), "LR");
    ExpectWinAfter(5);
}

TEST_F(Missions, ACrowdNeedsMoreThanSevenInTen) {
    std::string ten;
    for (int i = 1; i <= 10; ++i) {
        // Index 1 to 10 picks both the name here and the PeopleID hit below. The people stand in a
        // row from x = -4 to x = 5.
        ten += std::string(i > 1 ? "," : "") + R"({"id": ")" + std::string(PeopleIDNames[i]) +
               R"(", "at": [)" + std::to_string(i - 5) + ", 15]}";
    }
    PlayOn(ten, R"({"crowd": "Devil", "feeling": "Devil"})", R"("type": "Rifle")");
    int finales = 0;
    Referee().onEndMissionEffects.Add([&](int) { ++finales; });
    for (int i = 1; i <= 9; ++i) {
        Hit(static_cast<PeopleID>(i), Devil);
        // Seven hits of ten raise nothing. The eighth makes the count 1 and the ninth makes it 2,
        // so the event comes again for each further hit.
        EXPECT_EQ(finales, std::max(0, i - 7));
    }
    ExpectWinAfter(3);
}

TEST_F(Missions, AScheduledWinDoesNotOutliveItsLevel) {
    PlayOn(Five, R"({"feeling": "Devil", "first": "Chef"})");
    Hit(Chef, Devil);
    TheGame().SetState(Game::States::Home);
    Step(2);
    Play();
    // Four seconds outlast the three-second delay, so a win left over from the first level would
    // show here.
    RunFor(4);
    EXPECT_EQ(TheGame().State(), Game::States::Playing);
}

TEST_F(Missions, OnesThatNameNobodyProperWarnAndAreNotMet) {
    PlayOn(Five, R"({"feeling": "Devil", "first": "Chef", "second": "Chef"})");
    Hit(Chef, Devil);
    EXPECT_THAT(log.warnings, testing::Contains("not supposed to happen"));
    EXPECT_FALSE(Referee().IsAlreadyWon());

    for (const char* scenario :
         {"BreakUpMission", "EnterMission", "GiftMission", "HeadacheMission", "MarriageMission"}) {
        log.warnings.clear();
        PlayScenario(scenario, "Bride", "Chef");
        // These feelings on two people, with the Devil below, would give the scenarios their
        // chance to be met if the person named were there.
        for (const ArrowType feeling : {Love, Angry, Sad, Vomit, Angel}) {
            Hit(Chef, feeling);
            Hit(Nurse, feeling);
        }
        Hit(Pirate, Devil);
        RunFor(4);
        EXPECT_FALSE(Referee().IsAlreadyWon()) << scenario;
        EXPECT_THAT(
            log.warnings,
            testing::IsSupersetOf({"Shouldn't Happen", "the mission names Bride, who is not in the level"}));
    }
}

TEST_F(Missions, AScenarioWhoseMissionIsOfThePlainKindIsRefusedAndTheLevelPlaysOn) {
    PlayScenario("HeadacheMission", "Chef", "Nurse", R"("type": "Sniper")");
    // No level file makes such a mission: the level is built again with its first one cut down to the base.
    const MapTemplatePtr level = OVBehaviour::RESOURCESMANAGER->mapLast;
    // The lambda holds the old template by value, which keeps the original builder alive after
    // mapLast is replaced.
    auto build = [level](SceneObject& root) {
        level->level.build(root);
        MissionPtr& first = root.Get<Map>().missionList.front();
        // Copying through the base type drops the scenario's own part, so the later cast to that
        // kind fails.
        first = std::make_shared<const MissionScriptable>(*first);
    };
    OVBehaviour::RESOURCESMANAGER->mapLast =
        std::make_shared<MapTemplate>(MapTemplate{level->decorID, {level->level.name, build}});
    // With the bow in hand beforehand, holding the sniper gun afterwards proves that the level's
    // setup went on past the refused mission.
    ThePlayer().ChangeWeapon(*ThePlayer().bow);
    TheGame().SetState(Game::States::Home);
    Step(2);

    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("invalid cast")));
    log.errors.clear();
    EXPECT_EQ(TheMap().Object().Find<BaseBehaviour>(), nullptr);
    EXPECT_TRUE(ThePlayer().IsHolding(*ThePlayer().sniperGun));
    Play();
    // An angel and a devil would meet a working headache mission; here they must not bring a win.
    Hit(Chef, Devil);
    Hit(Nurse, Angel);
    EXPECT_EQ(TheGame().State(), Game::States::Playing);
}

}  // namespace
