// Start-up and what the formats share. The formats themselves and the revenue have a file each.

#include "zendra/ads/AdsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Image.h"
#include "zendra/attribution/MmpManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {

// Registers the manager and hides both cover images before it looks at the ad units, so they are
// hidden even when no ads are configured. One unit among the three is enough to start the
// services.
void AdsManager::OnCreate() {
    OVMANAGER->adsManager = this;
    iBanner->Object().SetActive(false);
    iInterstitial->Object().SetActive(false);

    const OVConfig& config = Config();
    if (config.AndroidInterstitial.empty() && config.AndroidRewarded.empty() &&
        config.AndroidBanner.empty()) {
        OVConfig::LogWarning("[Ads] not init");
        return;
    }
    StartSdks();
}

void AdsManager::OnUpdate() {
    // May end slightly below zero, which `IsInterstitial` takes as over.
    if (_delayInterstitial > 0) _delayInterstitial -= Time::RealDelta();
}

void AdsManager::StartSdks() {
    if (!Config().AmazonAndroidAppID.empty()) {
        headerBidding->Initialize(Config().AmazonAndroidAppID);
        headerBidding->DeclareMediationNetwork();
        headerBidding->UseGeolocation(true);
    }
    // Added before `Initialize`, so that the handler is in place whenever the answer comes. The
    // formats are set up only from there.
    mediation->onInitialized.Add(*this, [this](const auto& configuration) { OnSdkReady(configuration); });
    mediation->SetUserId(OVConfig::deviceKey());
    mediation->SetVerboseLogging(Config().Logs(ApplovinMax));
    mediation->Initialize();
}

void AdsManager::OnSdkReady(const Services::MediationConfiguration& configuration) {
    _sdkConfiguration = configuration;
    OVMANAGER->mmpManager->Init();
    // Takes up the sums saved by earlier runs before the formats are set up and can add to them.
    _tooSmallRevenuesTN = Saved().GetTovrinRevenue();
    if (Config().UseBanners) SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
}

// Goes on with `then` whether the bid succeeds or fails. The answer or the error is first left
// with the ad unit, so that it is there for the load that follows. The handlers copy `adUnitId`
// and `then`, as they may run after this call has returned.
void AdsManager::Bid(Services::BidRequest& request, const std::string& adUnitId, const Action& then) {
    const auto passOnAs = [&](const char* key) {
        return [this, adUnitId, then, key](const std::string& answer) {
            mediation->SetLocalExtraParameter(adUnitId, key, answer);
            then();
        };
    };
    request.onSuccess.Add(*this, passOnAs("amazon_ad_response"));
    request.onFailure.Add(*this, passOnAs("amazon_ad_error"));
    request.Load();
}

bool AdsManager::Overridden(bool configured, BooleanOverride forced) {
    // True and False win over the configured value; `NoOverride` keeps it.
    return forced == BooleanOverride::NoOverride ? configured : forced == BooleanOverride::True;
}

bool AdsManager::IsAdsShow() const {
    return Saved().GetAdsShow();
}

void AdsManager::TimeScaleOff() {
    // Read before the scale is set to 0. The calls have to go in pairs: a second `TimeScaleOff`
    // before `TimeScaleOn` would store 0, and the game would stay frozen.
    _onDisplayTimeScale = Time::Scale();
    Time::SetScale(0);
}

void AdsManager::TimeScaleOn() {
    Time::SetScale(_onDisplayTimeScale);
}

void AdsManager::DisplayGDPR() {
    if (mediation->Configuration().consentGeography == Services::ConsentGeography::Gdpr) {
        mediation->ShowConsentDialog([] {});
    } else if (!DATA_PRIVACY_URL.empty()) {
        OpenUrl(DATA_PRIVACY_URL);
    }
}

}  // namespace Orvane::Zendra
