/*
 * Turns a click into currency by one of three routes. Creation hides the ad icon and the price,
 * and enabling shows what the chosen route needs and sets the click's action. All routes end in
 * Earn, which goes through the manager so that its change event is raised.
 */
#include "game/currency/CurrencyButton.h"

#include <stdexcept>

#include "game/menus/AdBreaks.h"

namespace Orvane {

void CurrencyButton::OnCreate() {
    OVBehaviour::OnCreate();
    rewardedIcon->Object().SetActive(false);
    currencyIcon->Object().SetActive(false);
    priceText->Object().SetActive(false);
    textValue->text = std::to_string(value);
    _currencyManager = CurrencyManager::RequiredBy(*this);
    if (_currencyManager) button = Object().Get<Button>();
}

void CurrencyButton::OnEnable() {
    switch (obtainableBy) {
        case ObtainableBy::Inter: return SetClickAction([this] { AdBreaks::Then([this] { Earn(); }); });
        case ObtainableBy::Rewarded:
            rewardedIcon->Object().SetActive(true);
            return SetClickAction([this] { AdBreaks::ForReward([this] { Earn(); }); });
        case ObtainableBy::Currency: ShowPrice(); return SetClickAction([this] { Exchange(); });
    }
    // The enumerators skip 2, so a button configured with that number ends here.
    throw std::out_of_range("unknown way of obtaining a currency");
}

void CurrencyButton::SetClickAction(Action action) {
    button->onClick.Remove(*this);
    button->onClick.Add(*this, std::move(action));
}

void CurrencyButton::ShowPrice() {
    priceText->text = std::to_string(priceCurrency);
    priceText->Object().SetActive(true);
    currencyIcon->sprite = _currencyManager->GetCurrencyIcon(typeNeeded);
    currencyIcon->Object().SetActive(true);
}

void CurrencyButton::Exchange() {
    // This test has to come first, because AddCurrency stops at 0 and would accept a price that is
    // only partly covered. Holding 50 at a price of 50 passes and leaves 0; holding 49 does
    // nothing.
    if (_currencyManager->GetCurrency(typeNeeded) < priceCurrency) return;
    _currencyManager->AddCurrency(typeNeeded, -priceCurrency);
    Earn();
}

void CurrencyButton::Earn() {
    _currencyManager->AddCurrency(typeEarned, value);
}

}  // namespace Orvane
