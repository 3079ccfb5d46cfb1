/*
 * Plays the missions about couples and fights: a break-up, a brawl that draws the officer, and a
 * proposal. Hits link two people, who then need time to walk to each other, so many tests hit one
 * of them again on the way to break the link, and then check that the other is not left stuck. The
 * verdict is read right after a hit, while clips and effects are waited for.
 */
#include <gmock/gmock.h>

#include "game/core/ObjectsInteraction.h"
#include "game/missions/Scenario.h"

namespace {

using namespace Orvane;
using enum ArrowType;
using Testing::Scenario;

TEST_F(Scenario, BreakUpByLoveForAnOutsiderWhoeverIsHitFirst) {
    // Only the first element spells out std::pair: the list takes its type from it, and the braced
    // one converts to that type.
    for (const auto& [first, second] : {std::pair{Chef, Pirate}, {Pirate, Chef}}) {
        PlayScenario("BreakUpMission", "Chef", "Nurse");
        EXPECT_EQ(ClipOf(Nurse), "Kiss");
        Hit(first, Love);
        EXPECT_FALSE(IsMet());
        Hit(second, Love);
        EXPECT_TRUE(IsMet());
        ASSERT_TRUE(ReachesClip(Nurse, "Yelling"));
        RunFor(15);
        EXPECT_EQ(NameOf(Person(Nurse).fx), "EmojiAngry");
        EXPECT_EQ(ClipOf(Nurse), "Yelling");
    }
}

TEST_F(Scenario, TheCoupleComesBackFromAKissAFightAndAQuarrel) {
    for (const auto& [feeling, other, effect] : {std::tuple{Love, Nurse, "HeartPoof"},
                                                 {Angry, Pirate, "SmokeFight"},
                                                 {Angry, Nurse, "EmojiSorry"}}) {
        PlayScenario("BreakUpMission", "Chef", "Nurse");
        Hit(other, feeling);
        Hit(Chef, feeling);
        ASSERT_TRUE(Shows(effect));
        // Fourteen seconds outlast each of the three episodes, so the couple must be kissing again
        // with both hearts back.
        RunFor(14);
        EXPECT_FALSE(IsMet());
        EXPECT_EQ(ClipOf(Chef), "Kiss") << effect;
        EXPECT_EQ(ClipOf(Nurse), "Kiss") << effect;
        EXPECT_EQ(CountInLevel("Heart"), 2) << effect;
    }
}

TEST_F(Scenario, AQuarrelWhosePartnerWasUnlinkedGoesOnAlone) {
    PlayScenario("BreakUpMission", "Chef", "Nurse");
    Hit(Nurse, Angry);
    Hit(Chef, Angry);
    // Devil finds nobody to join here and so unlinks Nurse from the quarrel. Chef still has to
    // reach the sad end alone, with no EmojiSorry in the level by then.
    Hit(Nurse, Devil);
    EXPECT_TRUE(RunUntil([] { return FeelingOf(Chef) == Sad; }));
    EXPECT_EQ(CountInLevel("EmojiSorry"), 0);
}

// The second one hit walks to the first, whom a feeling that finds nobody then unlinks.
TEST_F(Scenario, WhoArrivesAfterItsPartnerWasUnlinkedStillReturnsToIdle) {
    for (const auto& [scenario, named, first, second, feeling] :
         {std::tuple{"BreakUpMission", "Chef", Pirate, Chef, Angry},
          {"BreakUpMission", "Chef", Chef, Pirate, Love},
          {"EnterMission", "Officer", Pirate, Chef, Angry}}) {
        PlayScenario(scenario, named, "Nurse");
        Hit(first, feeling);
        Hit(second, feeling);
        Hit(first, Devil);
        // The link is cut on both sides: the hit was on the first, yet the second has no partner
        // either.
        EXPECT_EQ(Person(second).Partner(), nullptr);
        EXPECT_TRUE(RunUntil([&] { return FeelingOf(second) == ArrowType::Default; }, 20)) << scenario;
    }
}

TEST_F(Scenario, BystandersWatchAMemberWhoseLoverWasUnlinkedOnTheWay) {
    PlayScenario("BreakUpMission", "Chef", "Nurse");
    Hit(Pirate, Love);
    Hit(Chef, Love);
    Hit(Pirate, Devil);
    EXPECT_TRUE(Shows("EmojiLoveheart"));
    // Chef still shows love on arrival, but there is no kiss without the pirate and no EmojiAngry
    // in the level.
    EXPECT_EQ(CountInLevel("HeartPoof"), 0);
    EXPECT_EQ(CountInLevel("EmojiAngry"), 0);
}

// The police come for any two fighters, so the mission names the officer alone, and nobody is missing.
TEST_F(Scenario, AFightDrawsTheOfficerWithOrWithoutADoor) {
    for (const bool hasDoor : {true, false}) {
        PlayScenario("EnterMission", "Officer", "", hasDoor ? R"("door": [-2, 21.4])" : "");
        EXPECT_THAT(log.warnings, testing::Not(testing::Contains("Shouldn't Happen")));
        EXPECT_EQ(ClipOf(Officer), "No");
        EXPECT_EQ(ClipOf(Pirate), "Cheer");
        // The officer's anger does not count as one side of the fight: after Chef the mission is
        // still open, and it takes Nurse to complete the pair.
        Hit(Officer, Angry);
        Hit(Chef, Angry);
        EXPECT_FALSE(IsMet());
        Hit(Nurse, Angry);
        EXPECT_TRUE(IsMet());

        ASSERT_TRUE(Shows("SmokeFight"));
        Step();
        // The bystander's clip is read one frame after the smoke appears. He runs only if the
        // level has a door, and otherwise goes on cheering.
        EXPECT_EQ(ClipOf(Pirate), hasDoor ? "Run" : "Cheer");
        if (hasDoor) {
            EXPECT_EQ(app->World().Find<ObjectsInteraction>()->animator->StateName(), "Open");
        }
        EXPECT_TRUE(RunUntil([] { return FeelingOf(Chef) == Sad && FeelingOf(Nurse) == Sad; }));
    }
}

TEST_F(Scenario, NobodyKissesTheOfficerAndAFightWithoutARivalFizzles) {
    PlayScenario("EnterMission", "Officer", "Punk");
    Hit(Officer, Love);
    Hit(Chef, Love);
    // Chef stays unlinked after the officer's refusal, so love on Nurse can still pair the two and
    // end in a HeartPoof.
    EXPECT_EQ(Person(Chef).Partner(), nullptr);
    Hit(Nurse, Love);
    EXPECT_TRUE(Shows("HeartPoof"));

    Hit(Pirate, Angry);
    Hit(Chef, Angry);
    // The pirate is unlinked before the fighters meet, so four seconds later there must be no
    // smoke.
    Hit(Pirate, Devil);
    RunFor(4);
    EXPECT_EQ(CountInLevel("SmokeFight"), 0);
}

TEST_F(Scenario, AClownOrASickPartnerSpoilsTheProposal) {
    for (const ArrowType mishap : {Clown, Vomit}) {
        PlayScenario("MarriageMission", "Chef", "Nurse", R"("ring": [0, 14])");
        EXPECT_EQ(ClipOf(Chef), "KneelDown");
        // The same mishap on a bystander leaves the mission open and the interaction object in
        // place. Only when it strikes Chef, who is kneeling, does the object go and Nurse turn
        // angry.
        Hit(Officer, mishap);
        EXPECT_FALSE(IsMet());
        EXPECT_NE(app->World().Find<ObjectsInteraction>(), nullptr);

        Hit(Chef, mishap);
        EXPECT_TRUE(IsMet());
        EXPECT_EQ(FeelingOf(Nurse), Angry);
        EXPECT_EQ(ClipOf(Nurse), "Yelling");
        EXPECT_EQ(ClipOf(Pirate), mishap == Clown ? "Laugh" : "Base Default");
        EXPECT_EQ(app->World().Find<ObjectsInteraction>(), nullptr);
    }
}

}  // namespace
