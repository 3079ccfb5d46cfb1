#pragma once

#include "game/missions/ErrandBehaviour.h"

namespace Orvane {

/// An angel brings a sad person a gift, and makes them happy.
class GiftBehaviour : public ErrandBehaviour {
protected:
    void OnStart() override;
    void HandOver(People& angel, People& target) override;

private:
    void SadSpecial(People& person);
    void AngelSpecial(People& person);
    static void InstatiateGift(const People& person) { PutInHand(person, "Gift"); }
};

}  // namespace Orvane
