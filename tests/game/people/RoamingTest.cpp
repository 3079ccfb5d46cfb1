/*
 * Checks how people walk between two points, and how a walk copes with a hit, a continued level or
 * a new destination. Most tests play a small level, wait until Chef stands idle near an expected
 * point, then disturb the walk and look again. The last two tests leave walking aside: one counts
 * listeners across a level change, the other loads a look with a missing piece.
 */
#include <gmock/gmock.h>

#include "game/people/PeopleAppearance.h"
#include "support/StreetTest.h"

namespace {

using namespace Orvane;

class Roaming : public Testing::StreetTest {
protected:
    // Home and Away repeat the x and z values in Walker's "at" and "roam", so the three must
    // change together.
    static constexpr Vec3 Home{-3, 0, 14};
    static constexpr Vec3 Away{3, 0, 14};
    static constexpr const char* Walker = R"({"id": "Chef", "at": [-3, 14], "roam": [3, 14]})";

    bool RestsNear(Vec3 end) {
        // Being near is not enough: the idle clip is required too, so that someone merely walking
        // past the point does not count as resting.
        return RunUntil(
            [end] { return Distance(Person(Chef).Position(), end) < 1 && ClipOf(Chef) == "Base Default"; },
            20);
    }
};

TEST_F(Roaming, WalksBackAndForthAndResumesAfterAFeeling) {
    PlayOn(Walker, FarFetched);
    ASSERT_TRUE(RestsNear(Away));
    RunFor(4.9f);
    EXPECT_EQ(ClipOf(Chef), "Base Default");

    // A negative x means Chef is past the middle on the way from 3 to -3.
    ASSERT_TRUE(RunUntil([] { return Person(Chef).Position().x < 0; }));
    Hit(Chef, ArrowType::Sad);
    RunFor(9);
    // Chef stays where the hit fell, then goes on to the same end.
    EXPECT_NEAR(Person(Chef).Position().x, 0, 0.2f);
    EXPECT_TRUE(RestsNear(Home));
}

TEST_F(Roaming, AContinueKeepsTheDestinationUnderItsMarker) {
    PlayOn(Walker, FarFetched);
    ASSERT_TRUE(RestsNear(Away));
    TheGame().Lose();
    Play();
    EXPECT_TRUE(RestsNear(Home));
    EXPECT_TRUE(RestsNear(Away));
}

TEST_F(Roaming, SearchedRoamPointsAreReachableAndKeepToLanesOfTheirOwn) {
    PlayOn(R"({"id": "Chef", "at": [0, 15], "roam": true}, {"id": "Nurse", "at": [1, 15], "roam": true},
              {"id": "Punk", "at": [-1, 15], "roam": true})",
           FarFetched);
    const std::vector<Vec3>& lanes = TheMap().onSpawnDestionations;
    ASSERT_FALSE(lanes.empty());
    for (std::size_t i = 1; i < lanes.size(); ++i) EXPECT_NEAR(lanes[i].z - lanes[i - 1].z, 2, 1e-3f);
    const Vec3 end = Person(Chef).roamPoint->Position();
    EXPECT_GE(std::abs(end.x), 2);
    EXPECT_TRUE(RestsNear(end));
}

TEST_F(Roaming, ArrivalCallbacksSurviveAHitAndRunOnceInOrder) {
    PlayOn(Five, FarFetched);
    std::string arrivals;
    Person(Chef).MoveTo({0, 0, 10}, [&] { arrivals += "old "; });
    RunFor(0.5f);
    Hit(Chef, ArrowType::Devil);
    RunFor(3);
    EXPECT_EQ(arrivals, "");

    // The first walk was cut short by the hit, but its callback is kept. It runs when this second
    // walk arrives, before the new one.
    Person(Chef).MoveTo({-6, 0, 12}, [&] { arrivals += "new"; });
    RunFor(3);
    // A walk to the current position has no distance to cover and must still report its arrival.
    Person(Chef).MoveTo(Person(Chef).Position(), [&] { arrivals += ", on the spot"; });
    RunFor(0.1f);
    EXPECT_EQ(arrivals, "old new, on the spot");
}

TEST_F(Roaming, PeopleStopListeningWhenTheirLevelGoes) {
    PlayOn(Five, FarFetched);
    const int listeners = TheGame().onStateChange.ListenerCount();
    TheGame().SetState(Game::States::Home);
    Step(2);
    Play();
    // If people of the old level stayed registered, the count would grow with each level played.
    EXPECT_EQ(TheGame().onStateChange.ListenerCount(), listeners);
}

TEST_F(Roaming, ALookThatNamesAMissingPieceIsWornWithoutIt) {
    PlayOn(Five, FarFetched);
    auto& appearance = Person(Chef).Object().Get<PeopleAppearance>();
    // The look is changed on a copy, because the original is held by a shared pointer and others
    // may be wearing it.
    auto look = std::make_shared<SkinScriptable>(*appearance.skinScriptable);
    look->hair = 999;
    appearance.skinScriptable = look;
    appearance.LoadSkin();
    EXPECT_THAT(log.warnings, testing::Contains("Chef has no hair 999"));
    EXPECT_NE(appearance.GetActiveSkinMesh(), nullptr);
}

}  // namespace
