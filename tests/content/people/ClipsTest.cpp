/*
 * Drives a person's animation controller on a bare rig by setting triggers and running the world
 * for a moment, then looks at the state reached, the posture of a few joints or the events raised.
 * The animator lives through a whole test, so each step starts from the state that the one before
 * it left behind, and ActionIndex stays as it was last set.
 */
#include <algorithm>
#include <set>

#include "content/people/Expression.h"
#include "content/people/PersonController.h"
#include "content/people/Rig.h"
#include "content/people/clips/Clips.h"
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using Testing::IsNear;

constexpr const char* Acts[] = {
    "Kiss",     "Run",       "Fight",      "Console",    "Cheer",      "Laugh",    "Chill",
    "Yelling",  "No",        "Give",       "Disbelief",  "BreakDance", "Dodge",    "Throw",
    "Kneel",    "Spell",     "Praying",    "Scare",      "Crying",     "GoofyRun", "FallingDown",
    "Pointing", "KneelDown", "ZombieIdle", "ZombieBite", "ZombieWalk", "Excited",  "Vomit",
    "Disgust",  "Hold",      "Belly"};

class ClipsTest : public Testing::WorldTest {
protected:
    SceneObject& model = world.AddRoot("Model");
    Rig rig{model};
    // Members are initialised in the order they are declared, so the rig is made from the model
    // before the animator is added to it.
    Animator& animator = model.Add<Animator>(PersonController());

    // Sets all the triggers before the world runs, so that they compete in the same frame, and
    // gives the state that the animator is in once the time has passed.
    const std::string& After(std::initializer_list<const char*> triggers, float seconds = 0.1f) {
        for (const char* trigger : triggers) animator.SetTrigger(trigger);
        RunFor(seconds);
        return animator.StateName();
    }

    // Samples four joints, three coordinates each, rounded to twentieths of a unit. Two postures
    // differ only if some coordinate rounds apart: 0.51 gives 10 and 0.53 gives 11, but 0.50 and
    // 0.51 both give 10.
    std::vector<float> Posture() const {
        std::vector<float> posture;
        for (const Joint joint : {Joint::Head, Joint::Hand, Joint::Grasp, Joint::LeftShin}) {
            for (int axis = 0; axis < 3; ++axis)
                posture.push_back(std::round(rig[joint].Position()[axis] * 20));
        }
        return posture;
    }
};

TEST_F(ClipsTest, EveryTriggerAndFeelingHasAClipOfItsOwn) {
    std::set<std::vector<float>> postures;
    const auto expectNew = [&](const char* trigger, const std::string& state) {
        EXPECT_EQ(After({trigger}, 0.4f), state);
        // The insertion fails for a posture already in the set, so a clip that looks like an
        // earlier one is caught here.
        EXPECT_TRUE(postures.insert(Posture()).second) << state;
    };
    for (const char* act : Acts) expectNew(act, act);
    for (int index = 0; index < Orvane::ArrowTypeCount; ++index) {
        // Base and Walk choose their clip by this index, so it is set before either is triggered.
        animator.SetInteger("ActionIndex", index);
        const std::string feeling(Orvane::ArrowTypeNames[index]);
        expectNew("Base", "Base " + feeling);
        expectNew("Walk", "Walk " + feeling);
    }
}

TEST_F(ClipsTest, TriggersOfOneFrameHaveOneWinner) {
    for (const char* act : Acts) {
        // Each pair is tried in both orders, since the order of the calls must not decide which
        // trigger wins.
        EXPECT_EQ(After({"Base", act}), act);
        EXPECT_EQ(After({act, "Base"}), act);
    }
    EXPECT_EQ(After({"Walk", "Base"}), "Walk Default");
    EXPECT_EQ(After({"Base", "GoofyRun", "Walk"}), "GoofyRun");
    EXPECT_EQ(After({"Base", "ZombieWalk", "Walk"}), "ZombieWalk");
    // Hold gives way to Walk, unlike GoofyRun and ZombieWalk in the same place above.
    EXPECT_EQ(After({"Base", "Hold", "Walk"}), "Walk Default");
    EXPECT_EQ(After({"Run", "Walk"}), "Walk Default");
    EXPECT_EQ(After({"GoofyRun", "Walk", "FallingDown"}), "FallingDown");
}

TEST_F(ClipsTest, BaseRestartsItself) {
    int starts = 0;
    // Counts the starts of the Base clip, so reaching 2 takes a fresh entry into a state that is
    // already playing.
    animator.On("Silly", model, [&] { ++starts; });
    animator.SetInteger("ActionIndex", static_cast<int>(Orvane::ArrowType::Clown));
    After({"Base"});
    After({"Base"});
    EXPECT_EQ(starts, 2);
}

TEST_F(ClipsTest, OneCakeIsThrownAndActsThatEndSettle) {
    int cakes = 0;
    animator.On(Clips::ThrowCake, model, [&] { ++cakes; });
    animator.SetInteger("ActionIndex", static_cast<int>(Orvane::ArrowType::Clown));
    // Four seconds outlast each of these acts, so the state seen is the one it settles into: Base
    // with the current feeling here, Dazed after FallingDown.
    for (const char* act : {"Throw", "Dodge", "Give"}) EXPECT_EQ(After({act}, 4), "Base Clown");
    EXPECT_EQ(After({"FallingDown"}, 4), "Dazed");
    EXPECT_EQ(cakes, 1);
}

TEST_F(ClipsTest, EveryClipOpensWithAFaceAndRaisesOnlyKnownEvents) {
    const auto isFace = [](const ClipEvent& event) {
        return std::ranges::count(Expressions(), event.name, &Expression::name) > 0;
    };
    const std::set<std::string> others{Clips::Footstep, Clips::Kick, Clips::ThrowCake};
    for (const auto& state : PersonController()->States()) {
        const std::vector<ClipEvent>& events = state.clip.events;
        // The test for emptiness comes first because it guards events[0]. A face at time 0 means
        // that the expression is set the moment a clip opens.
        EXPECT_TRUE(!events.empty() && events[0].time == 0 && isFace(events[0])) << state.name;
        for (const ClipEvent& event : events)
            EXPECT_TRUE(isFace(event) || others.contains(event.name)) << event.name;
    }
}

TEST_F(ClipsTest, WhatIsHeldStandsUprightAndTheHeadKeepsItsScale) {
    SceneObject& steak = rig[Joint::Hand].AddChild("Steak");
    // The turn is relative to the hand, so it has to cancel the hand's own turn in the Hold pose
    // for the steak to end upright and facing forward.
    steak.SetLocalRotation(Euler(-0.547f, -94.041f, -89.961f));
    // Set before the clip runs, so that a clip which animated the head's scale would overwrite it
    // and fail below.
    rig[Joint::Head].SetLocalScale(0.1f);
    After({"Hold"}, 1);
    EXPECT_TRUE(IsNear(steak.Up(), Axis::Up, 0.02f));
    EXPECT_TRUE(IsNear(steak.Forward(), Axis::Forward, 0.02f));
    EXPECT_EQ(rig[Joint::Head].LocalScale(), Vec3(0.1f));
}

}  // namespace
}  // namespace Content::Figures
