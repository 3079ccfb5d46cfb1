#pragma once

#include "game/bonus/BonusMenu.h"

namespace Orvane {

/// The home screen's offer: two inactive bonuses, each for a rewarded ad. Until one is taken or the offer is
/// declined, the no-thanks button stands in for the play button.
class BMReward : public BonusMenu {
public:
    int persistence = 2;  ///< What a grant gives.

    /// Hides again at once on level 1, while a bonus is active, or with nothing to offer.
    void Display() override;
    void Hide() override;

    /// Turns the no-thanks button into the play button.
    void OnClickBonus();

protected:
    void SetupUI() override;

private:
    void Offer(Bonus& bonus);
    void Grant(BonusButton& entry);
};

}  // namespace Orvane
