#pragma once

#include "game/missions/BaseBehaviour.h"

namespace Orvane {

/// Devils point and laugh at the sick and the sad.
class LaughtAtBehaviour : public BaseBehaviour {
protected:
    void OnStart() override;

private:
    static void DevilSpecial(People& people);
    static void VomitSpecial(People& people);
    static void SadSpecial(People& people);
    static void AttractDevil(People& victim);
    static void laughtAt(People& people, const People& target);
};

}  // namespace Orvane
