/*
 * Stages a proposal between the first two targets and lets either of them ruin it. `OnStart` sets
 * the scene and replaces the Clown and Vomit actions of both; each replacement shows its own
 * mishap and then goes through `CallItOff`.
 */
#include "game/missions/MariageBehaviour.h"

#include "engine/core/World.h"
#include "game/core/FxDictionnary.h"
#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {

void MariageBehaviour::OnStart() {
    BaseBehaviour::OnStart();
    _ring = World::Current().Find<ObjectsInteraction>();
    if (!firstTarget || !secondTarget) return;
    SetMarriage(*firstTarget, *secondTarget);
    // Wired once each way, so that in the specials `first` is the person who was hit and `second`
    // the one let down, whichever of the couple that is.
    Rewire(*firstTarget, *secondTarget);
    Rewire(*secondTarget, *firstTarget);
}

void MariageBehaviour::SetMarriage(People& firstPeople, People& secondPeople) {
    firstPeople.PeopleAnimation->PlayKneelDown();
    for (People* person : {&firstPeople, &secondPeople}) {
        person->fx =
            FxDictionnary::Instantiate("Heart", person->target->Position(), NoRotation, person->target.Get());
    }
}

void MariageBehaviour::Rewire(People& one, People& other) {
    ReplaceWithAction(one, ArrowType::Clown, [this, &one, &other] { ClownSpecial(one, other); });
    ReplaceWithAction(one, ArrowType::Vomit, [this, &one, &other] { VomitSpecial(one, other); });
}

void MariageBehaviour::ClownSpecial(People& first, People& second) {
    first.Default();
    Acts::WearClownHead(first, Object());
    first.OthersReaction(&People::Laugh);
    CallItOff(first, second);
}

void MariageBehaviour::VomitSpecial(People& first, People& second) {
    first.Default();
    first.fx = Fx::OnFace(first, "Vomit");
    CallItOff(first, second);
}

void MariageBehaviour::CallItOff(People& first, People& second) {
    // Just the spoiler gets a timed reset here; none is scheduled for the angry partner.
    first.InvokeResetState(People::FeelingSeconds);
    second.Default();
    second.SetState(ArrowType::Angry);
    second.PeopleAnimation->PlayYelling();
    if (_ring) _ring->Object().SetActive(false);
}

}  // namespace Orvane
