/*
 * Runs the scenario missions and the crowd finales from start to end on a simulated street.
 * PlayScenario or PlayOn builds a level, Hit gives people feelings, IsMet reads the verdict at
 * once, and RunFor, RunUntil or Shows let time pass until clips and effects follow. Much depends
 * on the order of the hits, since two matching feelings link people who then walk to each other,
 * and a later hit can break that link before they arrive. Loops replay a scenario with other
 * people or feelings, building a new level on each pass.
 */
#include "game/core/Layers.h"
#include "game/core/ObjectsInteraction.h"
#include "game/menus/MenuGame.h"
#include "game/missions/EndMissionEffects.h"
#include "game/missions/MissionManager.h"
#include "support/StreetTest.h"

namespace {

using namespace Orvane;
using enum ArrowType;

class Scenario : public Testing::StreetTest {
protected:
    static bool IsMet() { return TheGame().menuGame->missionManager->IsAlreadyWon(); }

    // Waits until at least one object of that name is in the level and gives false if the time
    // runs out first. An effect that comes and goes is therefore caught, which a single count at a
    // fixed time could miss.
    bool Shows(const char* effect, float seconds = 6) {
        return RunUntil([effect] { return CountInLevel(effect) > 0; }, seconds);
    }

    /// Makes four of the five feel the same on a rifle level with that finale.
    EndMissionEffects& MeetCrowdMission(const std::string& finale) {
        PlayOn(Five, R"({"crowd": "Devil", "feeling": "Devil"})", R"("type": "Rifle", )" + finale);
        // Four of five is 80 percent, enough for the crowd mission; three would be only 60.
        for (const PeopleID id : {Chef, Nurse, Pirate, Punk}) Hit(id, Devil);
        // The effects belong to the map just played, so each call gives those of its own level.
        return TheMap().Object().Get<EndMissionEffects>();
    }
};

TEST_F(Scenario, BreakUpByLoveForAnOutsiderWhoeverIsHitFirst) {
    // The outcome must not depend on who is hit first, so both orders are played.
    for (const auto& [first, second] : {std::pair{Chef, Pirate}, {Pirate, Chef}}) {
        PlayScenario("BreakUpMission", "Chef", "Nurse");
        EXPECT_EQ(ClipOf(Nurse), "Kiss");
        Hit(first, Love);
        EXPECT_FALSE(IsMet());
        Hit(second, Love);
        EXPECT_TRUE(IsMet());
        ASSERT_TRUE(ReachesClip(Nurse, "Yelling"));
        // The break-up lasts: fifteen seconds later Nurse is still yelling and has not gone back
        // to the kiss.
        RunFor(15);
        EXPECT_EQ(NameOf(Person(Nurse).fx), "EmojiAngry");
        EXPECT_EQ(ClipOf(Nurse), "Yelling");
    }
}

TEST_F(Scenario, TheCoupleComesBackFromAKissAFightAndAQuarrel) {
    // Each row gives the feeling, the other person, and the effect that marks the height of the
    // episode. Waiting for that effect first proves that the episode took place before its end is
    // checked.
    for (const auto& [feeling, other, effect] : {std::tuple{Love, Nurse, "HeartPoof"},
                                                 {Angry, Pirate, "SmokeFight"},
                                                 {Angry, Nurse, "EmojiSorry"}}) {
        PlayScenario("BreakUpMission", "Chef", "Nurse");
        Hit(other, feeling);
        Hit(Chef, feeling);
        ASSERT_TRUE(Shows(effect));
        RunFor(14);
        // None of the three meets the mission: love and a quarrel stay within the couple, and a
        // fight with an outsider is no affair.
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
    // Nurse leaves the quarrel while Chef is still in it, so Chef must finish it alone and no one
    // is there to make up with.
    Hit(Nurse, Devil);
    EXPECT_TRUE(RunUntil([] { return FeelingOf(Chef) == Sad; }));
    EXPECT_EQ(CountInLevel("EmojiSorry"), 0);
}

// The second one hit walks to the first, whom a feeling that finds nobody then unlinks.
TEST_F(Scenario, WhoArrivesAfterItsPartnerWasUnlinkedStillReturnsToIdle) {
    // The cases cover a fight that a couple's member walks to, a kiss that the outsider walks to,
    // and a fight in the scenario with the officer.
    for (const auto& [scenario, named, first, second, feeling] :
         {std::tuple{"BreakUpMission", "Chef", Pirate, Chef, Angry},
          {"BreakUpMission", "Chef", Chef, Pirate, Love},
          {"EnterMission", "Officer", Pirate, Chef, Angry}}) {
        PlayScenario(scenario, named, "Nurse");
        Hit(first, feeling);
        Hit(second, feeling);
        Hit(first, Devil);
        EXPECT_EQ(Person(second).Partner(), nullptr);
        // Idle must come within twenty seconds; someone left waiting for the lost partner would
        // never get there.
        EXPECT_TRUE(RunUntil([&] { return FeelingOf(second) == ArrowType::Default; }, 20)) << scenario;
    }
}

TEST_F(Scenario, BystandersWatchAMemberWhoseLoverWasUnlinkedOnTheWay) {
    PlayScenario("BreakUpMission", "Chef", "Nurse");
    Hit(Pirate, Love);
    Hit(Chef, Love);
    Hit(Pirate, Devil);
    // Chef completes the walk and shows love all the same, but with the pirate unlinked there is
    // no kiss for Nurse to be angry about.
    EXPECT_TRUE(Shows("EmojiLoveheart"));
    EXPECT_EQ(CountInLevel("HeartPoof"), 0);
    EXPECT_EQ(CountInLevel("EmojiAngry"), 0);
}

TEST_F(Scenario, AFightDrawsTheOfficerWithOrWithoutADoor) {
    for (const bool hasDoor : {true, false}) {
        PlayScenario("EnterMission", "Officer", "Punk", hasDoor ? R"("door": [-2, 21.4])" : "");
        EXPECT_EQ(ClipOf(Officer), "No");
        EXPECT_EQ(ClipOf(Pirate), "Cheer");
        // Officer and Chef are both angry now, yet that is no fight: the mission needs a second
        // fighter besides the officer, which Nurse becomes.
        Hit(Officer, Angry);
        Hit(Chef, Angry);
        EXPECT_FALSE(IsMet());
        Hit(Nurse, Angry);
        EXPECT_TRUE(IsMet());

        ASSERT_TRUE(Shows("SmokeFight"));
        Step();
        // The door decides what a bystander does once the fight is on, while the fighters end up
        // sad in both cases.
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
    EXPECT_EQ(Person(Chef).Partner(), nullptr);
    Hit(Nurse, Love);
    EXPECT_TRUE(Shows("HeartPoof"));

    Hit(Pirate, Angry);
    Hit(Chef, Angry);
    // Chef is on the way to a rival who has just been unlinked, so the fight must not break out.
    Hit(Pirate, Devil);
    RunFor(4);
    EXPECT_EQ(CountInLevel("SmokeFight"), 0);
}

TEST_F(Scenario, ADevilLaughsAtTheSadAndTheSick) {
    for (const ArrowType misery : {Sad, Vomit}) {
        PlayScenario("LaughtAtMission", "Chef", "Nurse");
        Hit(Nurse, misery);
        EXPECT_FALSE(IsMet());
        Hit(Chef, Devil);
        EXPECT_TRUE(IsMet());
        EXPECT_EQ(ClipOf(Chef), "Pointing");

        // A further sufferer after the verdict must not start a second laugh: the level still
        // holds one Haha.
        Hit(Pirate, misery);
        EXPECT_EQ(CountInLevel("Haha"), 1);
        RunFor(5);
        // The rain belongs to sadness alone; a sick person has no cloud.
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
    // Ten seconds are enough for the gift to vanish and for the angel to return to idle.
    RunFor(10.1f);
    EXPECT_EQ(CountInLevel("Gift"), 0);
    EXPECT_EQ(FeelingOf(Chef), ArrowType::Default);
}

TEST_F(Scenario, OnlyTheNamedAngelCountsAndTwoAngelsFloat) {
    PlayScenario("GiftMission", "Chef", "Nurse");
    Hit(Nurse, Sad);
    Hit(Pirate, Angel);
    Hit(Punk, Angel);
    EXPECT_FALSE(IsMet());
    // Two angels with no match for each other's feeling in the mission still have an effect of
    // their own: the pirate rises above 1.9, and they share a single CloudLight.
    EXPECT_TRUE(RunUntil([] { return Person(Pirate).Position().y > 1.9f; }));
    EXPECT_EQ(CountInLevel("CloudLight"), 1);
}

TEST_F(Scenario, ALoneMedicineAngelWaitsForAPatient) {
    PlayScenario("MedicineMission", "Chef", "Nurse");
    Hit(Chef, Angel);
    RunFor(12);
    Hit(Nurse, Vomit);
    EXPECT_TRUE(IsMet());
    ASSERT_TRUE(Shows("MedKit", 4));
    // Unlike the gift, which turns Nurse happy, the medicine kit has appeared while the patient is
    // still sick.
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
    // The angel has turned to face along the right axis, compared with a tolerance of 0.05 because
    // the direction is computed in floating point.
    EXPECT_TRUE(Testing::IsNear(Person(Chef).Object().Forward(), Axis::Right, 0.05f));
}

TEST_F(Scenario, AClownOrASickPartnerSpoilsTheProposal) {
    for (const ArrowType mishap : {Clown, Vomit}) {
        PlayScenario("MarriageMission", "Chef", "Nurse", R"("ring": [0, 14])");
        EXPECT_EQ(ClipOf(Chef), "KneelDown");
        Hit(Officer, mishap);
        EXPECT_FALSE(IsMet());
        EXPECT_NE(app->World().Find<ObjectsInteraction>(), nullptr);

        // Now the mishap strikes the one who proposes: the mission is met and the interaction
        // object disappears at once, with no time run in between.
        Hit(Chef, mishap);
        EXPECT_TRUE(IsMet());
        EXPECT_EQ(FeelingOf(Nurse), Angry);
        EXPECT_EQ(ClipOf(Nurse), "Yelling");
        EXPECT_EQ(ClipOf(Pirate), mishap == Clown ? "Laugh" : "Base Default");
        EXPECT_EQ(app->World().Find<ObjectsInteraction>(), nullptr);
    }
}

TEST_F(Scenario, OneZombieInfectsEverybodyAndNoneTurnsIdleAgain) {
    PlayOn(R"({"id": "Chef", "at": [-3, 14]}, {"id": "Nurse", "at": [0, 14], "roam": [6, 14]},
              {"id": "Pirate", "at": [0, 19], "roam": [-5, 19]}, {"id": "Punk", "at": [4, 20]})",
           R"({"scenario": "ZombieApocalypse", "first": "Chef", "second": "Nurse"})");
    RunFor(2);
    Hit(Chef, Sad);  // Leaves a return to idle pending.
    // Hunger is not the infection, so the tag must survive it; the Vomit hit that follows changes
    // both tag and clip.
    Hit(Chef, Hungry);
    EXPECT_EQ(Person(Chef).Object().tag, Tags::Character);
    Hit(Chef, Vomit);
    EXPECT_EQ(Person(Chef).Object().tag, Tags::Untagged);
    EXPECT_EQ(ClipOf(Chef), "ZombieWalk");

    EXPECT_TRUE(RunUntil(IsMet, 25));
    RunFor(20);
    // The twenty seconds give the pending return to idle, and any from the infected, time to
    // strike; none may have done so.
    for (const Ref<People>& person : TheMap().peoples) EXPECT_NE(person->State(), ArrowType::Default);
}

TEST_F(Scenario, TheFinalesPutOutFiresPopBarbecuesAndShrinkTheGiant) {
    EXPECT_FALSE(MeetCrowdMission(R"("fires": [[0, 24]])").Fire.at(0)->IsEmitting());

    const Ref<SceneObject> barbecue = MeetCrowdMission(R"("barbecues": [[0, 24]])").barbecues.at(0);
    // A little over a second on, the barbecue must be active and back at its full scale.
    RunFor(1.1f);
    EXPECT_TRUE(barbecue->IsActive());
    EXPECT_EQ(barbecue->LocalScale(), UnitScale);

    EndMissionEffects& finale = MeetCrowdMission(R"("giant": [0, 24])");
    finale.onEndEvent(7);
    EXPECT_EQ(NameOf(finale.Giant->fx), "CryFx");
    // The giant is still there after 5.2 seconds and gone after 5.5, which pins the end of its
    // exit between the two.
    RunFor(5.2f);
    EXPECT_TRUE(finale.Giant->Object().IsActive());
    RunFor(0.3f);
    EXPECT_FALSE(finale.Giant->Object().IsActive());
}

TEST_F(Scenario, AFinaleOutlivesTheScreenThatItListensTo) {
    MeetCrowdMission(R"("giant": [0, 24])");
    // Destroying the screen first leaves the finale without its event source, and a frame between
    // the two steps lets that destruction take effect before the map goes.
    TheGame().menuGame->Object().Destroy();
    Step();
    TheMap().Object().Destroy();
    Step();
}

}  // namespace
