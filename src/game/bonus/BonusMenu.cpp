/*
 * Fills a menu with fresh entries at each display and destroys them when it hides.
 */
#include "game/bonus/BonusMenu.h"

#include "game/bonus/BonusModule.h"

namespace Orvane {

void BonusMenu::OnStart() {
    bNoThanks->onClick.Add(*this, [this] { Hide(); });
}

void BonusMenu::Display() {
    _content->DestroyChildren();
    AMenu::Display();
    // Overrides add their entries in here, so the list of buttons is collected only afterwards.
    SetupUI();
    const std::vector<BonusButton*> entries = _content->FindAllInChildren<BonusButton>();
    bonusBtn.assign(entries.begin(), entries.end());
}

void BonusMenu::Hide() {
    AMenu::Hide();
    _content->DestroyChildren();
}

// Overrides call this first, so that they choose from the bonuses the current level allows.
void BonusMenu::SetupUI() {
    BonusModule::Reset();
}

BonusButton& BonusMenu::AddBonusBtn(Bonus& bonus) {
    SceneObject& copy = Instantiate(_pfBonusButton, _content.Get());
    copy.SetActive(true);
    auto& entry = copy.Get<BonusButton>();
    entry.Setup(bonus);
    return entry;
}

}  // namespace Orvane
