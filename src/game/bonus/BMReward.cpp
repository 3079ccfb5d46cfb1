/*
 * Runs the home screen's offer of bonuses for rewarded ads. Displaying it hides the play button,
 * and the base class then calls back into `SetupUI`, which draws the bonuses at random. A click on
 * an entry starts an ad, whose callback grants the bonus and changes the no-thanks button into the
 * play button. Hiding the menu brings the play button back directly.
 */
#include "game/bonus/BMReward.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/bonus/BonusModule.h"
#include "game/core/DataManager.h"
#include "game/menus/AdBreaks.h"
#include "game/menus/CustomEvent.h"
#include "game/menus/MenuHome.h"

namespace Orvane {
namespace {

constexpr int MostOffered = 2;
constexpr Color GrantedColor{0, 1, 0, 1};
constexpr float MorphSeconds = 0.5f;

SceneObject& PlayButton() {
    return OVBehaviour::GAME->menuHome->bPlay->Object();
}

void PopInPlayButton() {
    SceneObject& play = PlayButton();
    play.SetLocalScale(0);
    play.SetActive(true);
    Tweens::Scale(play, 1, MorphSeconds).Eased(Ease::OutBounce);
}

}  // namespace

void BMReward::Display() {
    PlayButton().SetActive(false);
    bNoThanks->Object().SetActive(true);
    BonusMenu::Display();
    // Checked only after the base display, which has reset the module, so the active bonuses are
    // those this level allows.
    if (DATAMANAGER->GetLevel() == DataManager::DEFAULT_LEVEL || !BonusModule::GetActiveBonuses().empty())
        Hide();
}

void BMReward::Hide() {
    BonusMenu::Hide();
    PlayButton().SetActive(true);
}

void BMReward::SetupUI() {
    BonusMenu::SetupUI();
    BonusModule::Bonuses candidates = BonusModule::GetInactiveBonuses();
    if (candidates.empty()) return Hide();
    for (int offered = 0; offered < MostOffered && !candidates.empty(); ++offered) {
        const auto drawn = candidates.begin() + Random::Int(0, static_cast<int>(candidates.size()) - 1);
        // Offered before it is erased, since erasing invalidates `drawn`; the removal keeps the
        // second draw from repeating the first.
        Offer(**drawn);
        candidates.erase(drawn);
    }
}

void BMReward::Offer(Bonus& bonus) {
    const Ref<BonusButton> entry = AddBonusBtn(bonus);
    entry->bActivate->onClick.Add(*this,
                                  [this, entry] { AdBreaks::ForReward([this, entry] { Grant(*entry); }); });
}

void BMReward::Grant(BonusButton& entry) {
    // Unlocking also disables the entry's button, so the same bonus cannot be clicked for a second
    // ad.
    entry.UnlockBonus(persistence);
    entry.bActivate->image->color = GrantedColor;
    OnClickBonus();
    Count(CustomEvent::BonusGranted);
}

void BMReward::OnClickBonus() {
    SceneObject& noThanks = bNoThanks->Object();
    Image& face = *bNoThanks->image;

    // An ad stops game time, so a second grant can find the first one's fade half done.
    if (!noThanks.IsActiveInHierarchy() || Tweens::IsRunning(face)) return;

    Tweens::Scale(noThanks, 0, MorphSeconds).Eased(Ease::InBounce);
    Tweens::Fade(face, 0, MorphSeconds)
        .Eased(Ease::Linear)
        .OnComplete([&noThanks, &face, opacity = face.color.a] {
            // The button is used again at the next display, so its size and opacity are restored
            // before it is switched off.
            noThanks.SetLocalScale(1);
            face.color.a = opacity;
            noThanks.SetActive(false);
            PopInPlayButton();
        });
}

}  // namespace Orvane
