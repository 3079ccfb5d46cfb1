/*
 * Sets up the banner and switches it on and off together with the strip behind it. `SetUpBanner`
 * runs once the ad service is ready: it colours the strip, requests the banner, connects the
 * events and then shows it. The banner is created at once, or after the answer to a bid when a
 * slot is configured.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {
namespace {

constexpr Services::AdSize BannerSize{320, 50};

}  // namespace

void AdsManager::SetUpBanner() {
    ApplyBannerColor();
    if (Config().AndroidBanner.empty()) return;
    // Has to be set before `HideBanner` is called below, which otherwise only logs a warning.
    _isEnableBanner = true;
    RequestBanner();

    Services::AdEvents& events = mediation->banner;
    events.onClicked.Add(*this, [] { OVMANAGER->analyticsManager->BannerClick(); });
    events.onLoaded.Add(*this, [] { OVMANAGER->analyticsManager->BannerShow(); });
    ReportRevenue(events, &SessionData::ads_banner);
    HideBanner(false);
}

void AdsManager::RequestBanner() {
    const std::string& slotId = Config().AmazonAndroidBanner;
    if (slotId.empty()) {
        CreateBanner();
        return;
    }
    // The old request is told to end its fetching while the pointer still holds it; the next line
    // replaces it.
    if (bannerAdRequest) bannerAdRequest->DestroyFetchManager();
    bannerAdRequest = headerBidding->CreateBannerRequest(BannerSize, slotId);
    Bid(*bannerAdRequest, Config().AndroidBanner, [this] { CreateBanner(); });
}

void AdsManager::CreateBanner() {
    mediation->CreateBanner(Config().AndroidBanner, Services::BannerPosition::BottomCenter);
    mediation->SetBannerPlacement(Config().AndroidBanner, "MY_BANNER_PLACEMENT");
}

void AdsManager::HideBanner(bool hide) {
    if (!_isEnableBanner) {
        OVConfig::LogWarning("[Ads] not init");
        return;
    }
    // With ads switched off the wish is not remembered: `_bannerHide` keeps its value, and the
    // banner is hidden even for `HideBanner(false)`.
    if (IsAdsShow()) _bannerHide = hide;
    const bool shown = IsAdsShow() && !_bannerHide;
    if (shown) {
        mediation->ShowBanner(Config().AndroidBanner);
    } else {
        mediation->HideBanner(Config().AndroidBanner);
    }
    iBanner->Object().SetActive(shown);
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride value) {
    _bannerTransparencyOverride = value;
    // Applied at once, so that a strip already on screen changes too.
    ApplyBannerColor();
}

void AdsManager::ApplyBannerColor() {
    const bool transparent = Overridden(Config().TransparentBannerBackground, _bannerTransparencyOverride);
    iBanner->color = transparent ? Transparent : White;
}

}  // namespace Orvane::Zendra
