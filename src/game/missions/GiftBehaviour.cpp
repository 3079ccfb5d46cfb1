/*
 * Lets a Sad or an Angel arrow start the errand, whichever comes first: sadness calls for an
 * angel, and a new angel sets out for somebody sad. `HandOver` closes it with the gift and a happy
 * target.
 */
#include "game/missions/GiftBehaviour.h"

#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {

void GiftBehaviour::OnStart() {
    BaseBehaviour::OnStart();
    for (People* person : Everybody()) {
        ReplaceWithReaction(*person, ArrowType::Sad, [this, person] { SadSpecial(*person); });
        ReplaceWithReaction(*person, ArrowType::Angel, [this, person] { AngelSpecial(*person); });
    }
}

void GiftBehaviour::SadSpecial(People& person) {
    person.fx = Fx::OnFace(person, "CryFx");
    CallForAngel(person);
}

void GiftBehaviour::AngelSpecial(People& person) {
    Acts::ShowAsAngel(person);
    person.InvokeResetState(People::FeelingSeconds);
    SetOut(person, ArrowType::Sad);
}

void GiftBehaviour::HandOver(People& angel, People& target) {
    InstatiateGift(angel);
    target.Default();
    target.SetState(ArrowType::Happy);
}

}  // namespace Orvane
