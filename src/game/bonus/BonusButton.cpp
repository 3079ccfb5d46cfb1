/*
 * Binds a menu entry to one bonus, showing its translated key and its sprite, and unlocks it
 * through the module.
 */
#include "game/bonus/BonusButton.h"

#include "game/bonus/BonusModule.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nManager.h"

namespace Orvane {

void BonusButton::Setup(Bonus& bonus) {
    data = bonus;
    SetupUI();
}

void BonusButton::SetupUI() {
    tName->text = Zendra::OVManager::instance->i18nManager->GetString(data->key);
    iIcon->sprite = data->sprite;
}

void BonusButton::UpdateUI() {
    bActivate->interactable = !BonusModule::IsBonusActive(data->key);
}

void BonusButton::UnlockBonus(int persistence) {
    BonusModule::UnlockBonus(data->key, persistence);
    // Comes after the unlock, because it reads the state that the unlock changes.
    UpdateUI();
}

}  // namespace Orvane
