/*
 * Connects the home screen's buttons at start, with play passing through an opportunity for an
 * interstitial before the game changes state. Every frame it also asks for a connection check,
 * except while an ad is visible.
 */
#include "game/menus/MenuHome.h"

#include "game/menus/AdBreaks.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/core/NoInternetManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/settings/SettingManager.h"

namespace Orvane {

void MenuHome::OnStart() {
    const auto play = [] { AdBreaks::ThenEnter(Game::States::Playing); };
    bPlay->onClick.Add(play);
    bSetting->onClick.Add([] { OVMANAGER->settingManager->Show(); });
    bUpgrade->Object().SetActive(true);
    bUpgrade->onClick.Add(*this, [this] { skinMenu->SetActive(true); });
    // The two optional buttons may be left unset, unlike the others, which are used without a
    // test.
    if (bPlayOptional) bPlayOptional->onClick.Add(play);
    if (bSkipOptional) bSkipOptional->onClick.Add([] { GAME->SetState(Game::States::Win); });
}

void MenuHome::OnLateUpdate() {
    if (!OVMANAGER->adsManager->IsInterstitialOrRewardedVisible())
        OVMANAGER->noInternetManager->CheckInternet();
}

}  // namespace Orvane
