/*
 * Alternates one act with a rest, without end: `loop` performs the act for 7 seconds, idles for 2,
 * then calls itself, so a round takes 9 seconds.
 */
#include "game/missions/GiantAnim.h"

#include "game/core/FxDictionnary.h"
#include "game/people/Fx.h"

namespace Orvane {
namespace {

constexpr float ActSeconds = 7;
constexpr float RestSeconds = 2;

}  // namespace

void GiantAnim::OnStart() {
    Head = armature->head;
    loop(Act::Fire);
}

void GiantAnim::defeat() {
    // The running loop would reschedule Fire again and again, so it has to stop before the Crying
    // loop starts on the same animator and `fx`.
    StopRoutines();
    loop(Act::Crying);
}

void GiantAnim::loop(Act actionType) {
    Perform(actionType);
    InvokeCallback(ActSeconds, [this, actionType] {
        Perform(Act::Idle);
        InvokeCallback(RestSeconds, [this, actionType] { loop(actionType); });
    });
}

void GiantAnim::Perform(Act act) {
    animator->SetInteger("ActionIndex", static_cast<int>(act));
    Fx::Remove(fx);
    if (act == Act::Fire) fx = FxDictionnary::Instantiate("Fire", Head->Position(), NoRotation, Head.Get());
    if (act == Act::Crying)
        fx = FxDictionnary::Instantiate("CryFx", Head->Position(), Head->Rotation(), Head.Get());
}

}  // namespace Orvane
