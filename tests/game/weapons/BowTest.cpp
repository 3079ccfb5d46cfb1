/*
 * Shoots the bow by touch and checks what happens around the moment an arrow leaves. Archery
 * supplies drawing, loosing and reloading; the fixtures here add the choice of ammunition and a
 * level limited to two arrows. A shot is not over on release: the arrow leaves a little later,
 * canShoot turns false, and the next arrow is nocked after that. The tests change ammunition,
 * weapon or level within that gap, or use up the last arrow, and then count the arrows nocked and
 * loosed.
 */
#include <gmock/gmock.h>

#include "Archery.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/menus/ButtonAction.h"
#include "game/menus/MenuGame.h"

namespace {

using namespace Orvane;
using enum ArrowType;

class Bows : public Testing::Archery {
protected:
    static void Choose(int button) { TheGame().menuGame->bActions.at(button)->Bbutton->Click(); }
};

// A choice made before the arrow leaves changes the arrow being shot, so Angry flies. Made
// afterwards it affects only the next one, and Love is already on its way.
struct AmmunitionChange {
    const char* when;
    bool afterTheArrowLeft;
    ArrowType loosed;
};

class AmmunitionInMidShot : public Bows, public testing::WithParamInterface<AmmunitionChange> {};

// However the choice falls on the clip, one arrow is nocked and the one fired is alive.
TEST_P(AmmunitionInMidShot, LeavesOneArrowNockedAndFiresALiveOne) {
    PlayOn(Bystander, MeetChef);
    ASSERT_EQ(Nocked(), Love);
    Draw();
    Loose();
    if (GetParam().afterTheArrowLeft) {
        ASSERT_TRUE(RunUntilLoosed());
    }
    Choose(2);
    // All three conditions must hold in the same frame: an arrow in flight, a bow ready to shoot
    // and a single arrow nocked. The ten frames that follow give a surplus arrow time to appear.
    ASSERT_TRUE(RunUntil([] { return !Loosed().empty() && TheBow().canShoot && NockedCount() == 1; }, 2));
    Step(10);

    EXPECT_EQ(NockedCount(), 1);
    EXPECT_EQ(Nocked(), Angry);
    ASSERT_EQ(Loosed().size(), 1u);
    EXPECT_EQ(Loosed().front()->arrowType, GetParam().loosed);
}

INSTANTIATE_TEST_SUITE_P(Bows, AmmunitionInMidShot,
                         testing::Values(AmmunitionChange{"BeforeTheArrowLeaves", false, Angry},
                                         AmmunitionChange{"BeforeTheNextIsNocked", true, Love}),
                         [](const auto& info) { return info.param.when; });

enum class Interruption { LeavingTheLevel, ChangingWeapon };

class ShotInterrupted : public Bows, public testing::WithParamInterface<Interruption> {};

// The bow is put away, or its level taken, between the arrow leaving and the clip nocking the next.
TEST_P(ShotInterrupted, LeavesTheBowReady) {
    PlayOn(Bystander, MeetChef);
    Draw();
    Loose();
    ASSERT_TRUE(RunUntilLoosed());
    if (GetParam() == Interruption::LeavingTheLevel) {
        TheGame().SetState(Game::States::Home);
        Play();
    } else {
        ThePlayer().ChangeWeapon(*ThePlayer().normalgun);
        // The bow stays put away for three frames, so the interruption spans real updates before
        // it is taken up again.
        Step(3);
        ThePlayer().ChangeWeapon(*ThePlayer().bow);
        Step();
    }

    EXPECT_TRUE(TheBow().canShoot);
    EXPECT_NE(Nocked(), Default);
    // An arrow from the interrupted shot may still be in the level, so the test counts the
    // increase and not the total.
    const std::size_t before = Loosed().size();
    ShootAndReload();
    EXPECT_EQ(Loosed().size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Bows, ShotInterrupted,
                         testing::Values(Interruption::LeavingTheLevel, Interruption::ChangingWeapon),
                         [](const auto& info) {
                             // The names are spelt out by hand because the enum has no printer to
                             // supply them.
                             return info.param == Interruption::LeavingTheLevel ? "LeavingTheLevel"
                                                                                : "ChangingWeapon";
                         });

class Quiver : public Bows {
protected:
    static constexpr int Arrows = 2;

    void PlayWithTwoArrows() {
        StartOn(R"({"decor": "MapVille3", "arrows": 2, "people": [)" + std::string(Bystander) +
                R"(], "missions": [)" + MeetChef + "]}");
        Play();
    }

    static std::string Counter() {
        const Text& counter = *TheGame().menuGame->tMunition;
        // The counter is shown or hidden through its parent, so the text's own object says nothing
        // about whether it can be seen.
        return counter.Object().Parent()->IsActive() ? counter.text : "hidden";
    }
};

// Without a met mission the level ends as lost; with one, the win must hold even though no arrows
// are left.
struct LastArrow {
    const char* name;
    bool meetsTheMission;
    Game::States after;
};

class LastArrowLeft : public Quiver, public testing::WithParamInterface<LastArrow> {};

// Four seconds after the last arrow leaves, the level is lost, unless a win was scheduled by then.
TEST_P(LastArrowLeft, StopsTheBowAndEndsTheLevel) {
    PlayWithTwoArrows();
    EXPECT_EQ(Counter(), "2");
    ShootAndReload();
    EXPECT_EQ(Counter(), "1");
    Draw();
    Loose();
    ASSERT_TRUE(RunUntilLoosed());
    // Later waits are measured from this moment, so time spent in Hit and the checks between does
    // not shift the deadline.
    const double leftAt = Engine::Time::Now();
    if (GetParam().meetsTheMission) Hit(PeopleID::Chef, Devil);
    RunFor(1);
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(NockedCount(), 0);
    // Drawing and releasing without an arrow must add nothing to this count.
    const std::size_t loosed = Loosed().size();
    Draw();
    Loose();
    RunFor(0.5f);
    EXPECT_EQ(Loosed().size(), loosed);

    ASSERT_TRUE(RunUntil([&] { return Engine::Time::Now() - leftAt > 3.9; }));
    // Just before the deadline the losing row must still be playing. The winning row is not
    // checked here, as its win may already have come.
    if (!GetParam().meetsTheMission) {
        EXPECT_EQ(TheGame().State(), Game::States::Playing);
    }
    // This carries the clock from 3.9 to about 4.1 seconds, just past the four-second limit.
    RunFor(0.2f);
    EXPECT_EQ(TheGame().State(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Bows, LastArrowLeft,
                         testing::Values(LastArrow{"Missing", false, Game::States::Lose},
                                         LastArrow{"MeetingTheLastMission", true, Game::States::Win}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Quiver, CountsOnlyTheBowsShotsAndIsHiddenWithoutALimit) {
    PlayWithTwoArrows();
    ThePlayer().ChangeWeapon(*ThePlayer().normalgun);
    Step();
    EXPECT_EQ(Counter(), "hidden");
    // Four taps are more than the two arrows allowed, so any gun shot charged to the quiver would
    // show in the counter.
    for (int shot = 0; shot < 4; ++shot) {
        Tap(Middle());
        RunFor(0.3f);
    }
    ThePlayer().ChangeWeapon(*ThePlayer().bow);
    Step();
    EXPECT_EQ(Counter(), "2");

    // This level sets no number of arrows, so the counter stays hidden even with the bow in hand.
    PlayOn(Bystander, MeetChef);
    EXPECT_EQ(Counter(), "hidden");
}

}  // namespace
