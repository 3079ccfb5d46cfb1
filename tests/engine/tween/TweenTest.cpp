/*
 * Runs tweens through simulated time and checks the values they set, when their callbacks run and
 * how they end. A tween is started by a call on Tweens and shaped by chained calls, and its values
 * change as frames are stepped or when it is completed by hand. Two objects and a shared call
 * counter let the tests tell a finished tween from one that was killed or lost its target.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

class TweenTest : public Testing::WorldTest {
protected:
    SceneObject& object = world.AddRoot("Object");
    SceneObject& other = world.AddRoot("Other");
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Relies on OutElastic being the last value; an ease added after it would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        // Starting at 0 also makes the first round check that the ease begins there.
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
            // Steps are 0.001 apart, so this allows a slope of up to 20, enough for steep eases
            // but not for a jump.
            ASSERT_NEAR(value, last, 0.02f) << "ease " << ease << ", step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST_F(TweenTest, EasesOutInGameTimeFromTheValueAtItsFirstStepEvenWhenInactive) {
    const Tween tween = Tweens::Move(object, {6, 0, 0}, 1).OnComplete(count);
    // Moved after the tween was made but before its first step, so the start value is 2 and not 0.
    object.SetPosition({2, 0, 0});
    object.SetActive(false);
    Time::SetScale(0.5f);
    RunFor(1);
    // At half speed one second is half of the tween. Easing out has then covered 0.75 of the way:
    // 2 + 0.75 * 4 = 5.
    EXPECT_TRUE(IsNear(object.Position(), {5, 0, 0}));
    RunFor(1);
    EXPECT_EQ(object.Position().x, 6);
    EXPECT_FALSE(tween.IsActive());
    // More frames after the end must not run the callback again.
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CompletingRunsTheCallbackButKillingAndADeadTargetDoNot) {
    Tweens::Scale(object, 3, 1).OnComplete(count);
    const Tween endless = Tweens::MoveY(object, 1, 1).Loops(Tween::Forever, Loop::Yoyo).OnComplete(count);
    Tweens::Complete(object);
    EXPECT_EQ(object.LocalScale().x, 3);
    // A tween that loops forever has no end to jump to, so completing the object passes it by.
    EXPECT_TRUE(endless.IsActive());

    Tweens::Scale(other, 3, 1).OnComplete(count);
    RunFor(0.5f);
    Tweens::Kill(object);
    other.Destroy();
    RunFor(1);
    // It was killed half way and stays there: easing out gives 0.75 after half the time.
    EXPECT_NEAR(object.Position().y, 0.75f, 1e-3f);
    EXPECT_FALSE(Tweens::IsRunning(object));
    // The one call comes from the completed scale. The killed tween and the one whose target was
    // destroyed add nothing.
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CallbacksMayStartKillCompleteAndThrow) {
    // With no duration it ends in the first step, so its callback changes the set of tweens while
    // that step is still going through them.
    Tweens::MoveX(object, 1, 0).OnComplete([&] {
        Tweens::Kill(object);
        Tweens::Complete(other);
        // Enough new tweens to make a list grow in the middle of the step.
        for (int i = 0; i < 100; ++i) Tweens::MoveX(object, 2, 0);
        throw std::runtime_error("oops");
    });
    Tweens::MoveY(object, 9, 1).OnComplete(count);
    // Completes itself from its own update, yet its callback must still run just once.
    Tweens::MoveY(other, 5, 1).OnUpdate([&] { Tweens::Complete(other); }).OnComplete(count);
    Step();
    // The tweens started in the callback have not run yet, and the killed MoveY has not raised the
    // object.
    EXPECT_TRUE(IsNear(object.Position(), {1, 0, 0}));
    EXPECT_EQ(other.Position().y, 5);
    EXPECT_EQ(calls, 1);
    // Takes the errors out of the log while counting them: the exception was caught and logged and
    // did not stop the step.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
    Step();
    EXPECT_EQ(object.Position().x, 2);
}

TEST_F(TweenTest, AYoyoInHeightComesBackAndLeavesTheOtherAxesAlone) {
    Tweens::MoveY(object, 2, 1).Loops(2, Loop::Yoyo).OnComplete(count);
    RunFor(1);
    EXPECT_TRUE(IsNear(object.Position(), {0, 2, 0}));
    // Happens between the two loops: x and z must survive, while y is set again by the way back
    // from 2 to 0.
    object.SetPosition({3, 0, 4});
    RunFor(1);
    EXPECT_TRUE(IsNear(object.Position(), {3, 0, 4}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AnIncrementalHalfTurnKeepsTurningOneWay) {
    Tweens::Rotate(object, {0, 180, 0}, 2).Eased(Ease::Linear).Loops(Tween::Forever, Loop::Incremental);
    RunFor(0.5f);
    const float firstTurn = DeltaDegrees(0, ToEuler(object.Rotation()).y);
    // A quarter of the two seconds gives a quarter of 180 degrees. Either direction is as short,
    // so the sign is left open here.
    EXPECT_NEAR(std::abs(firstTurn), 45, 0.01f);
    // Ten more seconds cross several loop ends, where choosing the shorter way afresh could
    // reverse the turn.
    for (int i = 0; i < 20; ++i) {
        const float before = ToEuler(object.Rotation()).y;
        RunFor(0.5f);
        ASSERT_NEAR(DeltaDegrees(before, ToEuler(object.Rotation()).y), firstTurn, 0.01f);
    }
}

TEST_F(TweenTest, JumpsArcAndTurnsFaceTheirPointInWorldSpace) {
    // The parent is turned and scaled, so positions mistaken for local ones would end up
    // elsewhere.
    other.SetLocalRotation(Euler(0, 90, 0));
    other.SetLocalScale(2);
    object.SetParent(&other);
    Tweens::LookAt(object, {-5, 0, 0}, 1);
    Tweens::Jump(object, {4, 0, 0}, 2, 1, 1).Eased(Ease::Linear);
    RunFor(0.5f);
    // Half way through a single jump of height 2: half the distance along x and the top of the
    // arc.
    EXPECT_TRUE(IsNear(object.Position(), {2, 2, 0}));
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(object.Position(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(object.Forward(), -Axis::Right));
}

TEST_F(TweenTest, RapidPunchesSwingOutAndNeverDrift) {
    for (int shot = 0; shot < 5; ++shot) {
        // Ends the previous punch, so the next one starts from the resting pose. Otherwise it
        // would take the swung pose as its rest, and the error would grow with each shot.
        Tweens::Complete(object);
        Tweens::PunchRotation(object, {-20, 0, 0}, 0.25f, 10, 1);
        Tweens::PunchScale(object, Vec3(0.1f), 0.5f, 1, 1);
        Step(2);
        EXPECT_GT(object.Forward().y, 0.1f);
        EXPECT_GT(object.LocalScale().x, 1.01f);
    }
    RunFor(1);
    EXPECT_TRUE(IsNear(object.Forward(), Axis::Forward));
    // Compared exactly: the end of a punch must restore the scale itself, not something close to
    // it.
    EXPECT_EQ(object.LocalScale(), UnitScale);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndEndsSilentlyWithTheirTarget) {
    // Two moves in a row, to 2 and then to 10, one second each. The callback belongs to the
    // sequence, so it should run once and not once per step.
    const auto thereAndOn = [&](SceneObject& target) {
        return Tweens::Sequence()
            .Append(Tweens::MoveX(target, 2, 1).Eased(Ease::Linear))
            .Append(Tweens::MoveX(target, 10, 1).Eased(Ease::Linear))
            .OnComplete(count);
    };
    float seen = 0;
    const Tween sequence = thereAndOn(object).OnUpdate([&] { seen = object.Position().x; });
    const Tween orphaned = thereAndOn(other);
    other.DestroyAfter(0.5f);
    RunFor(1.5f);
    // Half way through the second step: 2 + 0.5 * 8 = 6. Had that step taken its start when it was
    // made, at 0, this would be 5.
    EXPECT_NEAR(seen, 6, 1e-3f);
    EXPECT_FALSE(orphaned.IsActive());
    sequence.Complete();
    // Completing by hand also runs the update callback, with the final value already set.
    EXPECT_EQ(seen, 10);
    // The orphaned sequence shares the counter, so 1 shows that it ended without its callback.
    EXPECT_EQ(calls, 1);

    thereAndOn(object).Kill();
    RunFor(3);
    EXPECT_EQ(object.Position().x, 10);
}

}  // namespace
}  // namespace Engine
