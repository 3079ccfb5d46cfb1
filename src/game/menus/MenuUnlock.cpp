/*
 * Display picks the next locked arrow, unlocks it if the level is high enough, and animates the
 * bar from the previous level's progress to the current one. The percentage is read back from the
 * bar on each update, so text and fill agree.
 */
#include "game/menus/MenuUnlock.h"

#include "game/core/DataManager.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

constexpr float FillSeconds = 1;

}  // namespace

void MenuUnlock::OnStart() {
    bNext->onClick.Add(*this, [this] {
        Object().SetActive(false);
        GAME->SetState(Game::States::Home);
    });
    if (gold) gold->SetActive(false);
}

void MenuUnlock::Display() {
    // Both arrows are fetched before the unlock below, so the panel still shows the arrow just won
    // and measures from the one before it.
    _arrowToUnlock = PLAYER->unlockManager->GetAbilityFirstLock();
    _arrowLastUnlocked = PLAYER->unlockManager->GetAbilityLastUnlocked();
    if (!_arrowToUnlock) return Object().SetActive(false);

    // The win has advanced the level already.
    const int level = DATAMANAGER->GetLevel();
    if (level >= _arrowToUnlock->unlockLvl) DATAMANAGER->UnlockArrow(_arrowToUnlock->name);

    unlockImageBackground->sprite = unlockImage->sprite = _arrowToUnlock->arrowIcon;
    unlockImage->SetFillAmount(ProgressAt(level - 1));
    ShowPercent();
    // A fill left from an earlier display would compete with the new one for the same image.
    _sUnlock.Kill();
    _sUnlock = Tweens::Sequence();
    _sUnlock.Append(Tweens::Fill(*unlockImage, ProgressAt(level), FillSeconds).Eased(Ease::Linear));
    _sUnlock.OnUpdate([self = Ref(this)] {
        if (self) self->ShowPercent();
    });
    Object().SetActive(true);
}

float MenuUnlock::ProgressAt(int level) const {
    // With the last unlock at level 3 and the next at 7, level 5 gives (5 - 3) / (7 - 3) = 0.5,
    // shown as 50%. Equal levels would divide by zero, so they count as complete.
    const int from = _arrowLastUnlocked ? _arrowLastUnlocked->unlockLvl : 1;
    const int to = _arrowToUnlock->unlockLvl;
    return to == from ? 1 : static_cast<float>(level - from) / static_cast<float>(to - from);
}

void MenuUnlock::ShowPercent() {
    tPercent->text = std::to_string(static_cast<int>(unlockImage->FillAmount() * 100)) + "%";
}

}  // namespace Orvane
