#pragma once

#include "game/missions/ErrandBehaviour.h"

namespace Orvane {

/// An angel brings a sick person a medical kit. An angel with nobody to help stays an angel.
class MedicineBehaviour : public ErrandBehaviour {
protected:
    void OnStart() override;
    void HandOver(People& angel, People& /*target*/) override { InstatiateMed(angel); }

private:
    void AngelSpecial(People& person);
    void VomitSpecial(People& people);
    static void InstatiateMed(const People& person) { PutInHand(person, "MedKit"); }
};

}  // namespace Orvane
