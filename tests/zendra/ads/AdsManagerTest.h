#pragma once

#include <vector>

#include "services/local/house/HouseScreens.h"
#include "support/SdkTest.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/AnalyticsManager.h"

namespace Orvane::Zendra {

using Override = AdsManager::BooleanOverride;
namespace ButtonName = Services::House::ButtonName;

/// The SDK started on the local back-ends, counting what the full-screen ads hand back.
class AdsManagerTest : public Testing::SdkTest {
protected:
    int continued = 0;
    std::vector<bool> rewards;

    static AdsManager& Ads() { return *Hub().adsManager; }
    static SessionData& Session() { return Hub().analyticsManager->GetSession(); }

    bool Interstitial(bool force, float delay = -1) {
        return Ads().ShowInterstitial([this] { ++continued; }, delay, force);
    }

    bool Rewarded() {
        return Ads().ShowRewarded([this](bool earned) { rewards.push_back(earned); });
    }

    /// Uses up the request that never shows.
    void StartArmed() {
        StartAndLoadAds();
        EXPECT_FALSE(Ads().ShowInterstitial({}, -1, true));
    }
};

}  // namespace Orvane::Zendra
