#include "game/currency/CurrencyDisplay.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/tween/Tweens.h"

namespace Orvane {
namespace {

/// For the languages that the game speaks; any other groups as English does.
std::string_view GroupSeparator(std::string_view language) {
    if (language == "de" || language == "es") return ".";
    if (language == "fr" || language == "ru") return "\u00a0";
    return ",";
}

/// At least two digits, grouped in thousands as the device's language has it. `amount` is not negative.
std::string Formatted(int amount) {
    constexpr int GroupSize = 3;
    std::string digits = (amount < 10 ? "0" : "") + std::to_string(amount);
    for (auto at = std::ssize(digits) - GroupSize; at > 0; at -= GroupSize) {
        digits.insert(at, GroupSeparator(DeviceInfo::Current().systemLanguage));
    }
    return digits;
}

}  // namespace

void CurrencyDisplay::OnCreate() {
    OVBehaviour::OnCreate();
    _currencyManager = CurrencyManager::RequiredBy(*this);
    if (!_currencyManager) return;
    CurrencyManager::onCurrencyValueChange().Add(*this, [this](CurrencyType ct) { OnValueChange(ct); });
    currencyIcon->sprite = _currencyManager->GetCurrencyIcon(currencyType);
}

void CurrencyDisplay::OnEnable() {
    _currencyManager->AddCurrency(currencyType, 0);
}

void CurrencyDisplay::OnDestroy() {
    OVBehaviour::OnDestroy();
    CurrencyManager::onCurrencyValueChange().Remove(*this);
}

void CurrencyDisplay::OnValueChange(CurrencyType ct) {
    if (ct != currencyType) return;
    const std::string amount = Formatted(_currencyManager->GetCurrency(ct));
    if (textDisplay) textDisplay->text = amount;
    if (tmpDisplay) {
        Tweens::Kill(*tmpDisplay);
        tmpDisplay->text = amount;
    }
}

}  // namespace Orvane
