/*
 * Loads and shows the interstitial and rewarded ads and picks the game up again after them. Set-up
 * connects a format's events before its first load; from then on the format goes round from load
 * to show to hidden and back to load. A show stores the caller's action and pauses the music, and
 * the closing events resume the music and run the action. Both formats freeze the game through the
 * same stored time scale.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/sound/SoundManager.h"

namespace Orvane::Zendra {
namespace {

using Services::AdFormat;

constexpr float RetrySeconds = 2;
constexpr Services::AdSize VideoSize{320, 480};

}  // namespace

// Only a format's first load asks for a bid, and only when it has a slot. The flag and the request
// are members passed by reference, so that each format keeps its own.
void AdsManager::LoadFullScreen(AdFormat format, const std::string& adUnitId, const std::string& slotId,
                                bool& isFirstLoad, std::shared_ptr<Services::BidRequest>& request) {
    // Holds copies of the format and the unit, since with a bid it may run after this function has
    // returned.
    const auto load = [this, format, adUnitId] { mediation->Load(format, adUnitId); };
    if (!isFirstLoad || slotId.empty()) {
        load();
        return;
    }
    isFirstLoad = false;
    // Stored in the caller's member, so that the request outlives this call while its answer is
    // pending.
    request = headerBidding->CreateVideoRequest(VideoSize, slotId);
    Bid(*request, adUnitId, load);
}

void AdsManager::SetUpInterstitial() {
    if (Config().AndroidInterstitial.empty()) return;
    _isEnableInterstitial = true;
    // The countdown starts full, so an unforced interstitial has to wait for it at the start of a
    // run too.
    ResetInterstitialDelay();

    Services::AdEvents& events = mediation->interstitial;
    // A retry that fails comes back here, so loading is tried again for as long as it fails.
    events.onLoadFailed.Add(
        *this, [this] { CallLater("LoadInterstitial", RetrySeconds, [this] { LoadInterstitial(); }); });
    // Goes past `OnInterstitialHidden`, because the time scale is only changed once an ad is
    // displayed. The countdown is not restarted either.
    events.onDisplayFailed.Add(*this, [this] { ContinueAfterInterstitial(); });
    events.onHidden.Add(*this, [this] { OnInterstitialHidden(); });
    events.onDisplayed.Add(*this, [this] { OnInterstitialDisplayed(); });
    events.onClicked.Add(*this, [] { OVMANAGER->analyticsManager->InterstitialClick(); });
    ReportRevenue(events, &SessionData::ads_interstitial);
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    LoadFullScreen(AdFormat::Interstitial, Config().AndroidInterstitial, Config().AmazonAndroidInterstitial,
                   isInterstitialFirstLoad, interstitialAdRequest);
}

void AdsManager::ResetInterstitialDelay() {
    _delayInterstitial =
        delayInterstitialOverride >= 0 ? delayInterstitialOverride : Config().InterstitialInterval;
}

bool AdsManager::IsInterstitial(bool ignoreDelay) const {
    // `ignoreDelay` passes over the countdown alone; an ad still has to be loaded and ads switched
    // on.
    return _canDisplayInterstitial && IsAdsShow() && _isEnableInterstitial &&
           (_delayInterstitial <= 0 || ignoreDelay) &&
           mediation->IsReady(AdFormat::Interstitial, Config().AndroidInterstitial);
}

bool AdsManager::ShowInterstitial(Action action, float delay, bool force) {
    if (!IsInterstitial(force)) {
        // Set only by a refused request. The first one is therefore refused even with `force`, and
        // later ones can pass.
        _canDisplayInterstitial = true;
        if (action) action();
        return false;
    }
    // A delay of 2 shows the cover for two seconds before the ad. With 0 the cover is raised and
    // the ad is asked for at once, and the default of -1 leaves the cover hidden.
    iInterstitial->Object().SetActive(delay >= 0);
    OVMANAGER->soundManager->PauseMusic();
    aInterstitial = std::move(action);
    if (delay > 0) {
        CallLater("_ShowInterstitial", delay, [this] { _ShowInterstitial(); });
    } else {
        _ShowInterstitial();
    }
    return true;
}

void AdsManager::_ShowInterstitial() {
    mediation->Show(AdFormat::Interstitial, Config().AndroidInterstitial);
}

void AdsManager::OnInterstitialDisplayed() {
    interstitialVisible = true;
    TimeScaleOff();
    OVMANAGER->analyticsManager->InterstitialShow();
    Saved().IncrementInterstitialsNb();
}

// The time scale comes back before the caller's action runs, so that the action finds the game
// moving. The countdown is restarted here, so it runs from the ad's closing, not from its display.
void AdsManager::OnInterstitialHidden() {
    interstitialVisible = false;
    TimeScaleOn();
    ContinueAfterInterstitial();
    ResetInterstitialDelay();
}

// The common end of an ad that was closed and one that failed to display. The next ad is requested
// before the caller's action gets control.
void AdsManager::ContinueAfterInterstitial() {
    LoadInterstitial();
    OVMANAGER->soundManager->UnPauseMusic();
    iInterstitial->Object().SetActive(false);
    // Taken out first: it may ask for another ad.
    if (const Action action = std::exchange(aInterstitial, nullptr)) action();
}

void AdsManager::SetUpRewarded() {
    if (Config().AndroidRewarded.empty()) return;
    _isEnableRewarded = true;

    Services::AdEvents& events = mediation->rewarded;
    // Only noted here; the caller is told when the ad is hidden.
    events.onRewardReceived.Add(*this, [this] { _finishRewarded = true; });
    events.onHidden.Add(*this, [this] { OnRewardedHidden(); });
    events.onLoadFailed.Add(
        *this, [this] { CallLater("LoadRewardedAd", RetrySeconds, [this] { LoadRewardedAd(); }); });
    events.onDisplayFailed.Add(*this, [this] { ContinueAfterRewarded(false); });
    events.onDisplayed.Add(*this, [this] { OnRewardedDisplayed(); });
    events.onClicked.Add(*this, [] { OVMANAGER->analyticsManager->RewardedClick(); });
    ReportRevenue(events, &SessionData::ads_rewarded);
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    LoadFullScreen(AdFormat::Rewarded, Config().AndroidRewarded, Config().AmazonAndroidRewarded,
                   isRewardedFirstLoad, rewardedAdRequest);
}

bool AdsManager::IsRewardedAdReady() const {
    return _isEnableRewarded && mediation->IsReady(AdFormat::Rewarded, Config().AndroidRewarded);
}

bool AdsManager::ShowRewarded(std::function<void(bool)> action) {
    // A refused request leaves `aRewarded` alone: it may belong to an ad that is still showing.
    if (!IsRewardedAdReady()) {
        // Called without a check, so `action` must not be empty, unlike that of
        // `ShowInterstitial`.
        action(false);
        return false;
    }
    aRewarded = std::move(action);
    OVMANAGER->soundManager->PauseMusic();
    // Cleared before the ad is shown, so that a reward from an earlier ad does not count for this
    // one.
    _finishRewarded = false;
    mediation->Show(AdFormat::Rewarded, Config().AndroidRewarded);
    return true;
}

void AdsManager::OnRewardedDisplayed() {
    rewardedVisible = true;
    TimeScaleOff();
    OVMANAGER->analyticsManager->RewardedShow();
    Saved().IncrementRewardedsNb();
}

void AdsManager::OnRewardedHidden() {
    rewardedVisible = false;
    TimeScaleOn();
    ContinueAfterRewarded(_finishRewarded);
    // Where this is on, a rewarded ad also puts off the next interstitial by a full interval.
    if (Overridden(Config().rewardedResetDelay, rewardedResetDelayOverride)) ResetInterstitialDelay();
}

void AdsManager::ContinueAfterRewarded(bool earned) {
    LoadRewardedAd();
    OVMANAGER->soundManager->UnPauseMusic();
    // The member is emptied before the call, so that an action that starts another rewarded ad can
    // store its own there.
    if (const auto action = std::exchange(aRewarded, nullptr)) action(earned);
}

}  // namespace Orvane::Zendra
