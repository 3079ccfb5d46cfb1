#pragma once

#include "game/missions/BaseBehaviour.h"

namespace Orvane {

/// Whoever is made sick and hungry in turn becomes a zombie, can no longer be hit, and bites one idle
/// person, who carries on the chain.
class ZombieApocalypse : public BaseBehaviour {
protected:
    void OnStart() override;

private:
    void Infected(People& people);
    void FindTargetToInfect(People& people);
    void GoToInfectTarget(People& people, People& target);
    void InfectTarget(People& target);
    static void CheckEndMission();
};

}  // namespace Orvane
