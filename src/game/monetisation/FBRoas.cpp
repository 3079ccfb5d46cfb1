/*
 * Turns paid ad impressions into purchases on the social platform, holding back sums too small to
 * report. OnSdkReady restores the saved pool, follows the revenue events of three ad formats and
 * then starts the milestone events. Each impression passes through the pool, and a purchase is
 * logged only when PoolRevenue returns a total.
 */
#include "game/monetisation/FBRoas.h"

#include "engine/platform/AppInfo.h"
#include "zendra/ads/AdRevenue.h"
#include "zendra/core/ADataManager.h"

namespace Orvane {
namespace {

constexpr double SmallestReportedDollars = 0.001;

void AddAppParameters(Services::EventParameters& parameters) {
    Services::SetParameter(parameters, "mygame_packagename", AppInfo::Current().identifier);
    Services::SetParameter(parameters, "platform", "ANDROID");
}

}  // namespace

void FBRoas::LogAppEvent(const std::string& logEventName, float valueToSum,
                         Services::EventParameters parameters) {
    // The parameters arrive by value, so the two entries added here stay out of the caller's own
    // set.
    AddAppParameters(parameters);
    social->LogAppEvent(logEventName, valueToSum, parameters);
}

void FBRoas::LogPurchase(float logPurchase, const std::string& currency,
                         Services::EventParameters parameters) {
    AddAppParameters(parameters);
    social->LogPurchase(logPurchase, currency, parameters);
}

// An unreadable pool reads as empty, with a warning.
Zendra::PooledRevenues FBRoas::GetFacebookRevenue() const {
    return ADataManager::GetObject<Zendra::PooledRevenues>(FACEBOOK_REVENUE);
}

void FBRoas::SetFacebookRevenue(const Zendra::PooledRevenues& dict) {
    ADataManager::SetObject(FACEBOOK_REVENUE, dict);
}

void FBRoas::OnAdRevenuePaidEventFacebook(const std::string& adUnitId, const Services::AdInfo& adInfo) {
    const std::string country = mediation->Configuration().countryCode;
    if (const auto total =
            Zendra::PoolRevenue(_tooSmallRevenuesFB, adInfo, country, SmallestReportedDollars)) {
        LogPurchase(static_cast<float>(*total), "USD", Zendra::ImpressionParameters(adUnitId, adInfo));
    }
    // Saved after each impression, whether or not a purchase was logged, so the stored pool keeps
    // up with the one in memory.
    SetFacebookRevenue(_tooSmallRevenuesFB);
}

void FBRoas::OnSdkReady() {
    // Loaded before subscribing: an impression handled earlier would be pooled without the saved
    // sums and then overwrite them.
    _tooSmallRevenuesFB = GetFacebookRevenue();
    for (Services::AdEvents* events : {&mediation->rewarded, &mediation->interstitial, &mediation->banner}) {
        events->onRevenuePaid.Add(*this, [this](const std::string& adUnitId, const Services::AdInfo& adInfo) {
            OnAdRevenuePaidEventFacebook(adUnitId, adInfo);
        });
    }
    StartSocialEvents();
}

}  // namespace Orvane
