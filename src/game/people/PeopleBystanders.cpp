/*
 * Plays out how an idle bystander reacts to somebody else's feeling. A reaction first arms the
 * bystander's return to idle and checks that the other person still has the feeling; then the
 * bystander turns or walks, plays an animation and may get an effect. The shared signature lets
 * `OthersReaction` take them as member pointers, and they work on `active`, not on `this`.
 */
#include "game/people/Fx.h"
#include "game/people/People.h"

namespace Orvane {
namespace {

/// Arms the bystander's return to roaming; true if there is still something to react to.
bool Notice(People& active, const People& passive, ArrowType feeling) {
    // Armed before the check, because a bystander who was stopped for a feeling that is already
    // over must still get back to roaming.
    active.InvokeResetState(People::FeelingSeconds);
    return passive.currentState == feeling;
}

bool TurnToWatch(People& active, const People& passive, ArrowType feeling) {
    if (!Notice(active, passive, feeling)) return false;
    active.FaceTarget(passive.Position());
    return true;
}

}  // namespace

void People::Console(People& active, People& passive) {
    if (!Notice(active, passive, ArrowType::Sad)) return;
    active.MoveTo(passive.Position(), [&active] {
        // A hit during the walk does not drop this callback, so the state is tested again on
        // arrival: somebody who has taken a feeling meanwhile does not console.
        if (active.currentState == ArrowType::Default) active.PeopleAnimation->PlayConsole();
    });
}

void People::Cheering(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Angry)) return;
    active.PeopleAnimation->PlayCheer();
    active.fx = Fx::OnHead(active, "Whoo");
}

void People::Laugh(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Clown)) return;
    active.PeopleAnimation->PlayLaugh();
    active.fx = Fx::OnHead(active, "Haha");
}

void People::Clapping(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Cool)) return;
    active.PeopleAnimation->PlayChill();
    active.fx = Fx::OnHead(active, "Yeah");
}

void People::Praying(People& active, People& passive) {
    if (TurnToWatch(active, passive, ArrowType::Angel)) active.PeopleAnimation->PlayPraying();
}

void People::Scare(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Devil)) return;
    active.PeopleAnimation->PlayScare();
    active.fx = Fx::OnFace(active, "ScaredFx");
    // Kept in the second slot, so that `ResetFX` can still reach both effects.
    active.fx2 = Fx::OnFace(active, "Aah");
}

void People::Cute(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Love)) return;
    active.PeopleAnimation->PlayCrying();
    if (active.Head) {
        active.fx =
            Fx::InLevel("EmojiLoveheart", active.Head->Position() + Axis::Up, active.Head->Rotation());
    }
}

void People::LaughtAt(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Scary)) return;
    active.PeopleAnimation->PlayPointing();
    active.fx = Fx::OnHead(active, "Haha");
}

void People::HappyToo(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Happy)) return;
    // Borrows the animation without taking the feeling. `SetState` would run the bystander's own
    // happy reaction and end its idle state.
    active.PeopleAnimation->PlayBaseAnimation(ArrowType::Happy);
    active.fx = Fx::OnHead(active, "SmallFlower");
}

void People::Disgust(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Vomit)) return;
    active.PeopleAnimation->PlayDisgust();
    active.fx = Fx::OnHead(active, "Berk");
}

void People::Belly(People& active, People& passive) {
    if (!TurnToWatch(active, passive, ArrowType::Hungry)) return;
    active.PeopleAnimation->PlayBelly();
    active.fx = Fx::OnHead(active, "Grr");
}

}  // namespace Orvane
