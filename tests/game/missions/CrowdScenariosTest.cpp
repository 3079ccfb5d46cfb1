/*
 * Covers the missions that a whole crowd decides and the finales that follow them. The zombie
 * scenario spreads by itself from one person as time runs, while MeetCrowdMission hits four people
 * and hands back the effects of the level that it has just played.
 */
#include "game/core/Layers.h"
#include "game/missions/Scenario.h"

namespace {

using namespace Orvane;
using enum ArrowType;
using Testing::Scenario;

TEST_F(Scenario, OneZombieInfectsEverybodyAndNoneTurnsIdleAgain) {
    PlayOn(R"({"id": "Chef", "at": [-3, 14]}, {"id": "Nurse", "at": [0, 14], "roam": [6, 14]},
              {"id": "Pirate", "at": [0, 19], "roam": [-5, 19]}, {"id": "Punk", "at": [4, 20]})",
           R"({"scenario": "ZombieApocalypse", "first": "Chef", "second": "Nurse"})");
    RunFor(2);
    Hit(Chef, Sad);  // Leaves a return to idle pending.
    Hit(Chef, Hungry);
    EXPECT_EQ(Person(Chef).Object().tag, Tags::Character);
    // Hunger left the tag alone; in this scenario it is Vomit that makes the zombie and takes the
    // Character tag away.
    Hit(Chef, Vomit);
    EXPECT_EQ(Person(Chef).Object().tag, Tags::Untagged);
    EXPECT_EQ(ClipOf(Chef), "ZombieWalk");

    EXPECT_TRUE(RunUntil(IsMet, 25));
    RunFor(20);
    for (const Ref<People>& person : TheMap().peoples) EXPECT_NE(person->State(), ArrowType::Default);
}

TEST_F(Scenario, TheFinalesPutOutFiresPopBarbecuesAndShrinkTheGiant) {
    EXPECT_FALSE(MeetCrowdMission(R"("fires": [[0, 24]])").Fire.at(0)->IsEmitting());

    const Ref<SceneObject> barbecue = MeetCrowdMission(R"("barbecues": [[0, 24]])").barbecues.at(0);
    RunFor(1.1f);
    EXPECT_TRUE(barbecue->IsActive());
    EXPECT_EQ(barbecue->LocalScale(), UnitScale);

    EndMissionEffects& finale = MeetCrowdMission(R"("giant": [0, 24])");
    finale.onEndEvent(7);
    EXPECT_EQ(NameOf(finale.Giant->fx), "CryFx");
    RunFor(5.2f);
    // The two checks bracket the giant's exit: still active after 5.2 seconds, gone by 5.5.
    EXPECT_TRUE(finale.Giant->Object().IsActive());
    RunFor(0.3f);
    EXPECT_FALSE(finale.Giant->Object().IsActive());
}

TEST_F(Scenario, AFinaleOutlivesTheScreenThatItListensTo) {
    MeetCrowdMission(R"("giant": [0, 24])");
    // The screen goes before the map, so the finale is torn down after the source of its events.
    TheGame().menuGame->Object().Destroy();
    Step();
    TheMap().Object().Destroy();
    Step();
}

}  // namespace
