#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/currency/CurrencyManager.h"

namespace Orvane {

/// Makes the button on its object earn an amount of a currency.
class CurrencyButton : public OVBehaviour {
public:
    enum class ObtainableBy {
        Inter = 0,     ///< After an opportunity for an interstitial, shown or not.
        Rewarded = 1,  ///< For a rewarded ad watched to the end.
        Currency = 3,  ///< For a price in another currency.
    };

    int value = 0;
    Ref<Text> textValue;
    CurrencyType typeEarned = CurrencyType::None;
    ObtainableBy obtainableBy = ObtainableBy::Inter;
    Ref<Image> rewardedIcon;  ///< Shown only for `Rewarded`.

    /// The price; its icon and text are shown only for `Currency`.
    CurrencyType typeNeeded = CurrencyType::None;
    int priceCurrency = 0;
    Ref<Image> currencyIcon;
    Ref<Text> priceText;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    /// Replaces the click's action, so that a button shown many times still grants once.
    void SetClickAction(Action action);
    void ShowPrice();
    void Exchange();
    void Earn();

    Ref<CurrencyManager> _currencyManager;
    Ref<Button> button;
};

}  // namespace Orvane
