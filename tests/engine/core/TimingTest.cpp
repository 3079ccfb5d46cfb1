/*
 * Steps the world frame by frame and checks when delayed work runs. Note makes actions that append
 * a name to a list, which tests hand to waits, named calls or event listeners of one owner
 * component. The list then shows what ran and in which order, also after the owner was deactivated
 * or destroyed.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Timing : public Testing::WorldTest {
protected:
    Action Note(const char* what) {
        return [this, what] { ran.emplace_back(what); };
    }

    std::vector<std::string> ran;
    Component& owner = world.AddRoot("owner").Add<Component>();
};

TEST_F(Timing, GameTimeIsScaledAndCappedAndRealTimeIsNeither) {
    Time::SetScale(0.5f);
    // The cap comes first and the scale second: 60 s become the longest step, then half of it.
    world.Step(60);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::LongestStep / 2);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 60);

    Time::SetScale(0);
    owner.Wait(0.5f, Note("game"));
    owner.WaitRealTime(0.5f, Note("real"));
    RunFor(1);
    EXPECT_THAT(ran, ElementsAre("real"));
}

TEST_F(Timing, AZeroDelayMeansTheNextFrameAndEndOfFrameThisOne) {
    // The inner calls are made while the first frame runs. A zero wait set then must not run in
    // that same frame, or such chains would never let it finish.
    owner.Wait(0, [&] {
        owner.Wait(0, Note("next"));
        owner.WaitEndOfFrame(Note("end"));
    });
    Step();
    EXPECT_THAT(ran, ElementsAre("end"));
    Step();
    EXPECT_THAT(ran, ElementsAre("end", "next"));
}

TEST_F(Timing, DeactivationDropsRoutinesButNotNamedCalls) {
    owner.Wait(0.1f, Note("routine"));
    owner.CallLater("Call", 0.1f, Note("call"));
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    RunFor(1);
    EXPECT_THAT(ran, ElementsAre("call"));
}

TEST_F(Timing, NamedCallsRepeatUntilCancelledEvenFromInside) {
    owner.CallLater("Other", 1, Note("cancelled"));
    owner.CancelCalls("Other");
    std::vector<long long> frames;
    owner.CallEvery("Poll", 2, 1, [&] {
        frames.push_back(Time::Frame());
        if (frames.size() == 3) owner.CancelCalls("Poll");
    });
    RunFor(10);
    // At 60 frames a second the first call comes at 2 s, frame 120, and the next two 60 frames
    // apart. Cancelling inside the third stops it well before the 10 s are over.
    EXPECT_THAT(frames, ElementsAre(120, 180, 240));
    EXPECT_FALSE(owner.IsCallPending("Poll"));
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(Timing, ADelayedDestructionTakesPendingCallsWithIt) {
    const Ref<Component> watched = owner;
    owner.CallLater("Late", 1, Note("late"));
    owner.Object().DestroyAfter(0.5f);
    // Half a second is 30 frames: after 29 the object still lives, and the next one ends it,
    // before the call due at 1 s.
    Step(29);
    EXPECT_TRUE(watched);
    Step();
    EXPECT_FALSE(watched);
    RunFor(1);
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(Timing, ListenerChangesCountFromTheNextRaiseAndEndWithTheirOwner) {
    Event<> event;
    ListenerId second{};
    // The first raise still reaches the listener removed during it and not the one added during
    // it.
    event.Add(owner, [&] {
        event.Remove(second);
        event.Add(Note("added"));
    });
    second = event.Add(Note("second"));
    event.Raise();
    EXPECT_THAT(ran, ElementsAre("second"));

    // With its owner gone the first listener no longer adds more, so each further raise is heard
    // once.
    owner.Destroy();
    Step();
    event.Raise();
    event.Raise();
    EXPECT_THAT(ran, ElementsAre("second", "added", "added"));
}

}  // namespace
