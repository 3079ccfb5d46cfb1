/*
 * Plays small hand-written controllers on a root with one joint and steps the world by known
 * amounts. Play hangs an Animator on the root and has the events "a", "b" and "c" append their
 * names to one string. A test then sets triggers or integers, lets time pass and reads back the
 * joint's pose, the state's name or that string. Since the string grows in the order of delivery,
 * it shows missing, doubled and misplaced events alike.
 */
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

// The clip has a stance and no keys or waves, so whatever x the joint shows during a fade comes
// from the fade alone.
Clip StandAt(float x) {
    return {.loops = true, .stance = Move("Joint", x, 0, 0)};
}

class AnimatorTest : public Testing::WorldTest {
protected:
    SceneObject& root = world.AddRoot("Root");
    // The rest position is off the origin so that a pose which replaced it, rather than adding to
    // it, would be noticed.
    SceneObject& joint = root.AddChild("Joint", {0, 1, 0});
    std::string heard;

    // Listeners are added after the Animator and before the first step, so events at time 0 are
    // heard too. A faulty controller makes this throw.
    Animator& Play(std::vector<AnimatorState> states, const std::vector<Transition>& transitions = {}) {
        Animator& animator = root.Add<Animator>(std::make_shared<AnimatorController>(states, transitions));
        for (const char* name : {"a", "b", "c"}) animator.On(name, root, [this, name] { heard += name; });
        return animator;
    }
};

// Height is 1 from rest plus 1 from the stance. The keys take x from 0 to 4 in 0.2 s and, because
// the clip loops, back to 0 by 0.4 s. The wave has a period of 0.4 s, so z is 1 after a quarter
// and -1 after three quarters.
TEST_F(AnimatorTest, AddsStanceKeysAndWavesToTheRestPose) {
    const Pose peak = Move("Joint", 4, 0, 0) + Turn("Joint", 0, 180, 0) + Stretch("Joint", 3, 1, 1);
    Play({{"Loop",
           {.length = 0.4f,
            .loops = true,
            .stance = Move("Joint", 0, 1, 0),
            .keys = {{0, {}, Ease::Linear}, {0.2f, peak, Ease::Linear}},
            .waves = {{0.4f, Move("Joint", 0, 0, 1)}}}}});

    for (const Vec3 expected : {Vec3(2, 2, 1), Vec3(4, 2, 0), Vec3(2, 2, -1), Vec3(0, 2, 0), Vec3(2, 2, 1)}) {
        world.Step(0.1f);
        EXPECT_TRUE(IsNear(joint.LocalPosition(), expected));
    }
    // The last sample is at 0.5 s, which is 0.1 s into the second pass and halfway to the peak:
    // half of 180 degrees faces right, and half of the way from scale 1 to 3 is 2.
    EXPECT_TRUE(IsNear(joint.Forward(), Axis::Right));
    EXPECT_TRUE(IsNear(joint.LocalScale(), {2, 1, 1}));
    EXPECT_EQ(root.LocalPosition(), Origin);
}

TEST_F(AnimatorTest, TriggersLatchUntilConsumedResetOrDropped) {
    Animator& animator = Play({{"Idle", {}}, {"Drawn", {}}, {"Fire", {.length = 0.2f}, {"Shoot"}}},
                              {{.from = "Idle", .to = "Drawn", .trigger = "Draw"},
                               {.from = "Drawn", .to = "Fire", .trigger = "Shoot"},
                               {.from = "Fire", .to = "Drawn", .atEnd = true}});
    // Shoot has no transition out of Idle and stays latched, the unknown name changes nothing, and
    // Draw is withdrawn before a step can use it.
    animator.SetTrigger("Shoot");
    animator.SetTrigger("Unknown");
    animator.SetTrigger("Draw");
    animator.ResetTrigger("Draw");
    Step(3);
    EXPECT_EQ(animator.StateName(), "Idle");

    // Two steps make two transitions: Draw leads to Drawn, where the Shoot latched earlier leads
    // on to Fire.
    animator.SetTrigger("Draw");
    Step(2);
    EXPECT_EQ(animator.StateName(), "Fire");

    // Fire lists Shoot as a trigger to drop. Were this one kept, Drawn would go straight back to
    // Fire at 0.2 s and still be there at 0.3 s.
    animator.SetTrigger("Shoot");
    RunFor(0.3f);
    EXPECT_EQ(animator.StateName(), "Drawn");
}

// These transitions name no source state, so they apply from whichever state the previous case
// ended in. Meek beats an earlier B but gives way to A, even when A was set first. Clearing the
// triggers keeps the loser from taking over in the remaining steps.
TEST_F(AnimatorTest, TheLatestTriggerWinsUnlessItYields) {
    Animator& animator = Play({{"Idle", {}}, {"A", {}}, {"B", {}}, {"Meek", {}}},
                              {{.to = "A", .trigger = "A", .clearsTriggers = true},
                               {.to = "B", .trigger = "B", .clearsTriggers = true},
                               {.to = "Meek", .trigger = "Meek", .yieldsTo = {"A"}, .clearsTriggers = true}});
    const char* cases[][3] = {{"A", "B", "B"}, {"B", "A", "A"}, {"B", "Meek", "Meek"}, {"A", "Meek", "A"}};
    for (const auto& [first, second, winner] : cases) {
        animator.SetTrigger(first);
        animator.SetTrigger(second);
        Step(3);
        EXPECT_EQ(animator.StateName(), winner) << first << " then " << second;
    }
}

// The event at time 0 sounds on each entry, so the string counts entries. The integer condition
// stays true for all ten steps yet enters the state once; the trigger enters it again.
TEST_F(AnimatorTest, OnlyATriggerReentersAState) {
    Animator& animator =
        Play({{"Idle", {}}, {"Two", {.events = {{0, "a"}}}}},
             {{.to = "Two", .when = IntegerIs{"Index", 2}}, {.to = "Two", .trigger = "Again"}});
    animator.SetInteger("Index", 2);
    Step(5);
    EXPECT_EQ(heard, "a");

    animator.SetTrigger("Again");
    Step(5);
    EXPECT_EQ(heard, "aa");
}

// Halfway through the first fade x is 5. The second starts from there, so its midpoint is 5 - 15 /
// 2 = -2.5; starting from the full Right pose would give 0.
TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhereItWas) {
    Animator& animator = Play(
        {{"Idle", StandAt(0)}, {"Right", StandAt(10)}, {"Left", StandAt(-10)}},
        {{.to = "Right", .trigger = "Right", .fade = 0.2f}, {.to = "Left", .trigger = "Left", .fade = 0.2f}});
    animator.SetTrigger("Right");
    world.Step(0.1f);
    EXPECT_NEAR(joint.LocalPosition().x, 5, 1e-3f);

    animator.SetTrigger("Left");
    world.Step(0.1f);
    EXPECT_NEAR(joint.LocalPosition().x, -2.5f, 1e-3f);
    world.Step(0.1f);
    EXPECT_NEAR(joint.LocalPosition().x, -10, 1e-3f);
}

class AnimatorEventTest : public AnimatorTest, public testing::WithParamInterface<int> {};

TEST_P(AnimatorEventTest, NoneIsSkippedOrDoubled) {
    Play({{"Intro", {.length = 0.04f, .events = {{0.04f, "b"}, {0, "a"}}}},
          {"Loop", {.length = 0.07f, .loops = true, .events = {{0, "c"}}}}},
         {{.from = "Intro", .to = "Loop", .atEnd = true}});
    for (int frame = 0; frame < GetParam(); ++frame) world.Step(1.0f / static_cast<float>(GetParam()));
    EXPECT_EQ(heard, "ab" + std::string(14, 'c'));
}

// At 10 frames a second one frame outlasts either clip; at 1000 a clip spans dozens of frames.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, AnimatorEventTest, testing::Values(10, 25, 60, 1000));

TEST_F(AnimatorTest, SurvivesListenersThatThrowOrSwitchItOff) {
    Animator& animator = Play({{"Once", {.events = {{0.01f, "a"}, {0.02f, "b"}}}}});
    animator.On("a", root, [] { throw std::runtime_error("boom"); });
    animator.On("a", root, [this] { root.SetActive(false); });
    // This step passes both events. The throwing listener must not keep the next one from running,
    // and once that has switched the root off, "b" has to wait.
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);

    // The joint goes while the animator is off, so it must cope with a missing target on waking.
    // It resumes after "a" rather than starting over, hence "ab".
    joint.Destroy();
    root.SetActive(true);
    Step(2);
    EXPECT_EQ(heard, "ab");
}

TEST_F(AnimatorTest, RejectsFaultyContent) {
    EXPECT_THROW(Play({{"Idle", {}}}, {{.to = "Typo"}}), std::invalid_argument);
    EXPECT_THROW(Play({{"Idle", {.events = {{2, "a"}}}}}), std::invalid_argument);

    // A joint is looked up by name in the hierarchy, so a wrong one is reported in the log instead
    // of being thrown by Play.
    Play({{"Idle", {.stance = Move("Typo", 1, 0, 0)}}});
    Step();
    EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{"Root has no joint Typo"});
}

}  // namespace
}  // namespace Engine
