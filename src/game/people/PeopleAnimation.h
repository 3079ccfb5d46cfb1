/*
 * Passes a person's acts on to its animator as parameters. Each play method sets one trigger and
 * returns without waiting for the animation, so callers time what follows by other means.
 * `PlayBaseAnimation` also hands over the feeling as a number. The animator is found at creation,
 * and the play methods must not be called before that.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "game/core/ArrowType.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// A person's body language: one operation for each trigger of its animator.
class PeopleAnimation : public OVBehaviour {
public:
    // The one integer here; the other parameters are set as triggers. The hashes are constants, so
    // no text is hashed during play. Each string must match the parameter's name in the animator
    // exactly, since the compiler cannot notice a difference.
    static constexpr ParameterId ActionIndex = Animator::Hash("ActionIndex");
    static constexpr ParameterId Kiss = Animator::Hash("Kiss");
    static constexpr ParameterId Walk = Animator::Hash("Walk");
    static constexpr ParameterId Run = Animator::Hash("Run");
    static constexpr ParameterId Fight = Animator::Hash("Fight");
    static constexpr ParameterId Console = Animator::Hash("Console");
    static constexpr ParameterId Cheer = Animator::Hash("Cheer");
    static constexpr ParameterId Laugh = Animator::Hash("Laugh");
    static constexpr ParameterId Chill = Animator::Hash("Chill");
    static constexpr ParameterId Yelling = Animator::Hash("Yelling");
    static constexpr ParameterId Base = Animator::Hash("Base");
    static constexpr ParameterId No = Animator::Hash("No");
    static constexpr ParameterId Give = Animator::Hash("Give");
    static constexpr ParameterId Disbelief = Animator::Hash("Disbelief");
    static constexpr ParameterId BreakDance = Animator::Hash("BreakDance");
    static constexpr ParameterId Dodge = Animator::Hash("Dodge");
    static constexpr ParameterId Throw = Animator::Hash("Throw");
    static constexpr ParameterId Kneel = Animator::Hash("Kneel");
    static constexpr ParameterId Spell = Animator::Hash("Spell");
    static constexpr ParameterId Praying = Animator::Hash("Praying");
    static constexpr ParameterId Scare = Animator::Hash("Scare");
    static constexpr ParameterId Crying = Animator::Hash("Crying");
    static constexpr ParameterId GoofyRun = Animator::Hash("GoofyRun");
    static constexpr ParameterId FallingDown = Animator::Hash("FallingDown");
    static constexpr ParameterId Pointing = Animator::Hash("Pointing");
    static constexpr ParameterId KneelDown = Animator::Hash("KneelDown");
    static constexpr ParameterId ZombieIdle = Animator::Hash("ZombieIdle");
    static constexpr ParameterId ZombieBite = Animator::Hash("ZombieBite");
    static constexpr ParameterId ZombieWalk = Animator::Hash("ZombieWalk");
    static constexpr ParameterId Excited = Animator::Hash("Excited");
    static constexpr ParameterId Vomit = Animator::Hash("Vomit");
    static constexpr ParameterId Disgust = Animator::Hash("Disgust");
    static constexpr ParameterId Hold = Animator::Hash("Hold");
    static constexpr ParameterId Belly = Animator::Hash("Belly");

    int currentBlendTrigger = 0;

    /// The first active one at or below this object, taken at creation: after `People` has chosen the model.
    Ref<Animator> animator;

    /// The standing animation of a feeling.
    void PlayBaseAnimation(ArrowType index) {
        // The number is set before the trigger, so that it is in place by the time `Base` is acted
        // on. It is the enum's own value, so reordering `ArrowType` would change which animation a
        // feeling gets. It need not be the person's own state: `People::HappyToo` passes `Happy`
        // for a bystander who stays at `Default`.
        animator->SetInteger(ActionIndex, static_cast<int>(index));
        animator->SetTrigger(Base);
    }

    // Covers the two ordinary gaits; `GoofyRun` and `ZombieWalk` have methods of their own and are
    // not reached from here.
    void PlayMovement(bool isRunning) { animator->SetTrigger(isRunning ? Run : Walk); }
    void PlayKiss() { animator->SetTrigger(Kiss); }
    // Sets `Fight`, as there is no trigger called after the kick.
    void PlayKick() { animator->SetTrigger(Fight); }
    void PlayConsole() { animator->SetTrigger(Console); }
    void PlayCheer() { animator->SetTrigger(Cheer); }
    void PlayLaugh() { animator->SetTrigger(Laugh); }
    // Also what `People::Clapping` plays, since clapping has no trigger of its own.
    void PlayChill() { animator->SetTrigger(Chill); }
    void PlayYelling() { animator->SetTrigger(Yelling); }
    void PlayNo() { animator->SetTrigger(No); }
    void PlayGive() { animator->SetTrigger(Give); }
    void PlayDisbelief() { animator->SetTrigger(Disbelief); }
    void PlayBreakDance() { animator->SetTrigger(BreakDance); }
    void PlayDodge() { animator->SetTrigger(Dodge); }
    void PlayThrow() { animator->SetTrigger(Throw); }
    void PlayKneel() { animator->SetTrigger(Kneel); }
    void PlaySpell() { animator->SetTrigger(Spell); }
    void PlayPraying() { animator->SetTrigger(Praying); }
    void PlayScare() { animator->SetTrigger(Scare); }
    // Not for sadness alone: `People::Cute` plays it for a bystander who watches somebody in love.
    void PlayCrying() { animator->SetTrigger(Crying); }
    void PlayGoofyRun() { animator->SetTrigger(GoofyRun); }
    void PlayFallingDown() { animator->SetTrigger(FallingDown); }
    // `People::LaughtAt` uses this one, whereas `People::Laugh` uses `PlayLaugh`.
    void PlayPointing() { animator->SetTrigger(Pointing); }
    // A separate trigger from `Kneel`; the two are not interchangeable.
    void PlayKneelDown() { animator->SetTrigger(KneelDown); }
    void PlayZombieIdle() { animator->SetTrigger(ZombieIdle); }
    void PlayZombieBite() { animator->SetTrigger(ZombieBite); }
    void PlayZombieWalk() { animator->SetTrigger(ZombieWalk); }
    void PlayExcited() { animator->SetTrigger(Excited); }
    void PlayVomit() { animator->SetTrigger(Vomit); }
    void PlayDisgust() { animator->SetTrigger(Disgust); }
    void PlayHold() { animator->SetTrigger(Hold); }
    void PlayBelly() { animator->SetTrigger(Belly); }

protected:
    void OnCreate() override {
        OVBehaviour::OnCreate();
        // The model must already be active below this object, or the search passes it by.
        // `People::SoftResetAnchor` takes this animator's object as the model to move back into
        // place, so the choice matters beyond animation.
        animator = Object().FindInChildren<Animator>();
    }
};

}  // namespace Orvane
