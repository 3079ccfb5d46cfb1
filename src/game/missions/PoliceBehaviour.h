#pragma once

#include "game/core/ObjectsInteraction.h"
#include "game/missions/BaseBehaviour.h"

namespace Orvane {

/// A street fight draws the officer (the first person) away from the door that he guards, and the crowd
/// runs in.
class PoliceBehaviour : public BaseBehaviour {
protected:
    void OnStart() override;

private:
    void AngrySpecial(People& thisPeople);
    void RushTheDoor(const People& people1, const People& people2);
    void StopFight(People& people1, People& people2);
    void SetPeopleCry(People& target);
    void LoveSpecial(People& thisPeople);

    Ref<ObjectsInteraction> _doorAnimator;
};

}  // namespace Orvane
