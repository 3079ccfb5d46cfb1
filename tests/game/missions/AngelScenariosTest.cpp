/*
 * Plays the missions that turn on a sad, sick, angelic or devilish feeling, and checks both the
 * verdict and what the street then shows. Each test builds its level with PlayScenario, hits
 * people in a set order, reads IsMet between the hits, and lets time run until the effects are
 * due.
 */
#include "game/missions/Scenario.h"

namespace {

using namespace Orvane;
using enum ArrowType;
using Testing::Scenario;

TEST_F(Scenario, ADevilLaughsAtTheSadAndTheSick) {
    for (const ArrowType misery : {Sad, Vomit}) {
        PlayScenario("LaughtAtMission", "Chef", "Nurse");
        Hit(Nurse, misery);
        EXPECT_FALSE(IsMet());
        Hit(Chef, Devil);
        EXPECT_TRUE(IsMet());
        EXPECT_EQ(ClipOf(Chef), "Pointing");

        // The mission is already met here, so a second sufferer must not add another Haha to the
        // one in the level.
        Hit(Pirate, misery);
        EXPECT_EQ(CountInLevel("Haha"), 1);
        RunFor(5);
        EXPECT_EQ(CountInLevel("CloudRain"), misery == Sad ? 1 : 0);
    }
}

TEST_F(Scenario, AnAngelBringsAGiftThatMakesHappy) {
    PlayScenario("GiftMission", "Chef", "Nurse");
    Hit(Nurse, Sad);
    EXPECT_FALSE(IsMet());
    Hit(Chef, Angel);
    EXPECT_TRUE(IsMet());
    ASSERT_TRUE(Shows("Gift", 4));
    EXPECT_EQ(FeelingOf(Nurse), Happy);
    RunFor(10.1f);
    EXPECT_EQ(CountInLevel("Gift"), 0);
    EXPECT_EQ(FeelingOf(Chef), ArrowType::Default);
}

TEST_F(Scenario, OnlyTheNamedAngelCountsAndTwoAngelsFloat) {
    PlayScenario("GiftMission", "Chef", "Nurse");
    Hit(Nurse, Sad);
    // Nurse is already sad and two angels appear, but the mission names Chef, so it stays unmet.
    Hit(Pirate, Angel);
    Hit(Punk, Angel);
    EXPECT_FALSE(IsMet());
    EXPECT_TRUE(RunUntil([] { return Person(Pirate).Position().y > 1.9f; }));
    EXPECT_EQ(CountInLevel("CloudLight"), 1);
}

TEST_F(Scenario, ALoneMedicineAngelWaitsForAPatient) {
    PlayScenario("MedicineMission", "Chef", "Nurse");
    Hit(Chef, Angel);
    // Twelve seconds without a patient must not use up the angel, or the hit on Nurse would no
    // longer meet the mission.
    RunFor(12);
    Hit(Nurse, Vomit);
    EXPECT_TRUE(IsMet());
    ASSERT_TRUE(Shows("MedKit", 4));
    EXPECT_EQ(FeelingOf(Nurse), Vomit);
    Hit(Pirate, Vomit);
    EXPECT_TRUE(Shows("Vomit 1"));
}

TEST_F(Scenario, AnAngelAndADevilGiveAHeadache) {
    PlayScenario("HeadacheMission", "Pirate", "Punk");
    Hit(Chef, Angel);
    EXPECT_EQ(NameOf(Person(Chef).fx), "EmojiAngel");
    EXPECT_FALSE(IsMet());
    Hit(Nurse, Devil);
    EXPECT_TRUE(IsMet());
    EXPECT_EQ(ClipOf(Pirate), "Disbelief");
    RunFor(0.6f);
    EXPECT_TRUE(Testing::IsNear(Person(Chef).Object().Forward(), Axis::Right, 0.05f));
}

}  // namespace
