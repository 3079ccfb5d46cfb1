#pragma once

#include "game/missions/BaseBehaviour.h"

namespace Orvane {

/// A couple that love for an outsider breaks up. After a kiss, a quarrel or a fight it comes back together.
class BreakUpBehaviour : public BaseBehaviour {
protected:
    void OnStart() override;

private:
    void Rewire(People& member, People& otherMember);
    void LoveSpecial(People& firstPeople, People& secondPeople);
    void LoveNormal(People& firstPeople);
    static void SetCoupleBreakUP(People& angrypeople, const People& targetPeople);

    void AngrySpecial(People& firstPeople, People& secondPeople);
    void DisputeScenario(People& p);
    static void Dispute(People& p);
    static void Sorry(People& p);

    void PoseAsCouple();
    void InvokeResetStateCouple(float time);
    void CancelResetCoupleInvoke();
    void ResetStateCouple();
};

}  // namespace Orvane
