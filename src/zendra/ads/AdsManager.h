#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/AdMediation.h"
#include "services/Analytics.h"
#include "services/HeaderBidding.h"
#include "zendra/core/BaseManager.h"
#include "zendra/core/PooledRevenues.h"

namespace Engine {
class Image;
}

namespace Orvane::Zendra {

struct AdData;
struct SessionData;

/// Runs the interstitial, rewarded and banner ads and reports their revenue.
/// The game is frozen and the music paused while a full-screen ad shows.
class AdsManager final : public BaseManager {
public:
    /// Forces a switch of the configuration on or off.
    enum class BooleanOverride { NoOverride, True, False };

    Ref<Services::AdMediation> mediation;
    Ref<Services::HeaderBidding> headerBidding;
    Ref<Services::Analytics> analytics;

    /// The privacy-policy page; a setting. Nothing is opened while it is empty.
    std::string DATA_PRIVACY_URL;

    // Copied into each analytics session.
    bool isConsentFlowShown = false;
    int consentFlowStatus = 0;

    /// Covers the screen while a delayed interstitial is pending.
    Ref<Image> iInterstitial;

    /// The strip behind the banner.
    Ref<Image> iBanner;

    // True from an ad's display until it is hidden.
    bool rewardedVisible = false;
    bool interstitialVisible = false;

    /// Seconds between interstitials; the configuration's when negative.
    float delayInterstitialOverride = -1;
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;

    /// Whether an ad was started. `action` (may be empty) runs once in any case: after the ad, or at once.
    /// The first request of a run never shows one. `delay` is in game seconds; `force` skips the countdown.
    bool ShowInterstitial(Action action, float delay = -1, bool force = false);

    /// Whether an ad was started. `action` runs once, and is told whether the reward was earned.
    bool ShowRewarded(std::function<void(bool)> action);

    bool IsInterstitialOrRewardedVisible() const { return rewardedVisible || interstitialVisible; }

    /// Whether an interstitial may show now.
    bool IsInterstitial(bool ignoreDelay = false) const;
    bool IsRewardedAdReady() const;
    bool IsRewardBasedVideo() const { return IsRewardedAdReady(); }

    /// The saved switch for interstitials and the banner.
    bool IsAdsShow() const;

    /// Seconds of real time before the next interstitial may show.
    float delayInterstitial() const { return _delayInterstitial; }
    void ResetInterstitialDelay();

    /// Freezes the game; gives it back the time scale it had then.
    void TimeScaleOff();
    void TimeScaleOn();

    /// This platform has no tracking prompt.
    std::string GetAppTrackingStatus() const { return ""; }

    void HideBanner(bool hide);
    BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void SetBannerTransparencyOverride(BooleanOverride value);

    /// The consent dialog where the GDPR applies, the privacy page elsewhere.
    void DisplayGDPR();

    AdData OnAdRevenuePaidEvent(const std::string& adUnitId, const Services::AdInfo& adInfo) const;
    void OnAdRevenuePaidEventFirebase(const std::string& adUnitId, const Services::AdInfo& adInfo);

    int InitOrder() const override { return SdkOrder::Late; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StartSdks();
    void OnSdkReady(const Services::MediationConfiguration& configuration);
    void Bid(Services::BidRequest& request, const std::string& adUnitId, const Action& then);
    static bool Overridden(bool configured, BooleanOverride forced);

    void SetUpInterstitial();
    void LoadInterstitial();
    void _ShowInterstitial();
    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void ContinueAfterInterstitial();

    void SetUpRewarded();
    void LoadRewardedAd();
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void ContinueAfterRewarded(bool earned);

    void LoadFullScreen(Services::AdFormat format, const std::string& adUnitId, const std::string& slotId,
                        bool& isFirstLoad, std::shared_ptr<Services::BidRequest>& request);

    void SetUpBanner();
    void RequestBanner();
    void CreateBanner();
    void ApplyBannerColor();

    void ReportRevenue(Services::AdEvents& events, std::vector<AdData> SessionData::*records);

    std::function<void(bool)> aRewarded;
    Action aInterstitial;
    bool _finishRewarded = false;
    float _delayInterstitial = 0;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _bannerHide = true;
    bool _canDisplayInterstitial = false;
    Services::MediationConfiguration _sdkConfiguration;
    float _onDisplayTimeScale = 1;
    PooledRevenues _tooSmallRevenuesTN;
    bool isInterstitialFirstLoad = true;
    bool isRewardedFirstLoad = true;
    std::shared_ptr<Services::BidRequest> interstitialAdRequest;
    std::shared_ptr<Services::BidRequest> rewardedAdRequest;
    std::shared_ptr<Services::BidRequest> bannerAdRequest;
};

}  // namespace Orvane::Zendra
