#pragma once

#include <string_view>

#include "game/missions/BaseBehaviour.h"

namespace Orvane {

/// What the gift and the medicine scenarios share: an angel walks up to a person in need and hands
/// something over.
class ErrandBehaviour : public BaseBehaviour {
protected:
    /// Sends a new angel to somebody in `need`, and then, which takes precedence, to another angel.
    void SetOut(People& angel, ArrowType need);

    /// Arms the needy person's return to idle and sends for an angel nearby.
    void CallForAngel(People& needy);

    /// The moment of giving.
    virtual void HandOver(People& angel, People& target) = 0;

    static void PutInHand(const People& angel, std::string_view effect);

private:
    void AngelMouvement(People& angel, People& target);
};

}  // namespace Orvane
