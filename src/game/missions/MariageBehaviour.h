#pragma once

#include "game/core/ObjectsInteraction.h"
#include "game/missions/BaseBehaviour.h"

namespace Orvane {

/// A proposal, spoilt when either of the two turns clown or is sick.
class MariageBehaviour : public BaseBehaviour {
protected:
    void OnStart() override;

private:
    static void SetMarriage(People& firstPeople, People& secondPeople);
    void Rewire(People& one, People& other);
    void ClownSpecial(People& first, People& second);
    void VomitSpecial(People& first, People& second);
    void CallItOff(People& first, People& second);

    Ref<ObjectsInteraction> _ring;
};

}  // namespace Orvane
