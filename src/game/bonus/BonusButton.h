#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bonus/Bonus.h"

namespace Orvane {

/// One entry of a bonus menu.
class BonusButton : public OVBehaviour {
public:
    Ref<Button> bActivate;
    Ref<Text> tName;
    Ref<Image> iIcon;
    Ref<Bonus> data;

    void Setup(Bonus& bonus);
    virtual void SetupUI();

    /// The entry can be clicked only while its bonus is inactive.
    virtual void UpdateUI();

    void UnlockBonus(int persistence);
};

}  // namespace Orvane
