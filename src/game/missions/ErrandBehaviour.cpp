/*
 * An errand can start from either side: a new angel looks for a person in need, or a needy person
 * calls an angel. Both end in the same walk, after which the derived class's HandOver decides what
 * is given.
 */
#include "game/missions/ErrandBehaviour.h"

#include "game/people/Acts.h"
#include "game/people/Fx.h"

namespace Orvane {
namespace {

constexpr Vec3 GivingGrip{61.864f, 187.499f, 110.118f};
constexpr float ReachOutSeconds = 0.5f;
constexpr float PresentSeconds = 3;

}  // namespace

void ErrandBehaviour::SetOut(People& angel, ArrowType need) {
    if (People* needy = angel.SearchPeopleByState(need).foundPerson) AngelMouvement(angel, *needy);
    if (People* other = Acts::PairUp(angel, ArrowType::Angel)) Acts::MeetAndFloat(angel, *other);
}

void ErrandBehaviour::CallForAngel(People& needy) {
    // Armed before the search, so the needy person still goes idle if no angel is found; an angel
    // that is found cancels it.
    needy.InvokeResetState(People::FeelingSeconds);
    if (People* angel = needy.SearchPeopleByState(ArrowType::Angel).foundPerson)
        AngelMouvement(*angel, needy);
}

void ErrandBehaviour::AngelMouvement(People& angel, People& target) {
    for (People* person : {&target, &angel}) {
        // Neither may fall back to idle during the walk; both resets are armed again after the
        // handover.
        person->CancelResetInvoke();
        person->StopMove();
    }
    angel.MoveTo(target.Position(), [this, &angel, &target] {
        // The target may have started moving again while the angel was on its way.
        target.StopMove();
        angel.FaceTarget(target.Position());
        angel.PeopleAnimation->PlayGive();
        // The present appears half a second into the giving animation.
        InvokeCallback(ReachOutSeconds, [this, &angel, &target] {
            HandOver(angel, target);
            Acts::BothResetIn(angel, target);
        });
    });
}

void ErrandBehaviour::PutInHand(const People& angel, std::string_view effect) {
    if (SceneObject* present = Fx::InHand(angel, effect, GivingGrip)) present->DestroyAfter(PresentSeconds);
}

}  // namespace Orvane
