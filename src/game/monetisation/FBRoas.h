#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/OVBehaviour.h"
#include "services/AdMediation.h"
#include "services/EventParameters.h"
#include "services/SocialPlatform.h"
#include "zendra/core/PooledRevenues.h"

namespace Orvane {

/// Reports ad revenue to the social platform as purchases, and sends it the launch, retention and
/// displayed-ad milestones once it has started.
class FBRoas final : public OVBehaviour {
public:
    static constexpr std::string_view FACEBOOK_REVENUE = "FACEBOOK_REVENUE";

    // In the engine's store as they stand, without the store's version.
    static constexpr std::string_view PLAYER_RETENTION_D = "OV_PLAYER_RETENTION_D";
    static constexpr std::string_view PLAYER_FIRST_DAY = "OV_PLAYER_FIRST_DAY";

    Ref<Services::AdMediation> mediation;
    Ref<Services::SocialPlatform> social;

    std::vector<int> interstitialsWatchedMilestones{10, 15, 20};
    std::vector<int> rewardedsWatchedMilestones{2, 5, 7};

    /// Raised once a run, when the social platform is first seen started.
    Event<> OnFBInit;

    void LogAppEvent(const std::string& logEventName, float valueToSum,
                     Services::EventParameters parameters = {});
    void LogPurchase(float logPurchase, const std::string& currency,
                     Services::EventParameters parameters = {});

    Zendra::PooledRevenues GetFacebookRevenue() const;
    void SetFacebookRevenue(const Zendra::PooledRevenues& dict);

    void OnAdRevenuePaidEventFacebook(const std::string& adUnitId, const Services::AdInfo& adInfo);

    /// Polled by name every second once the mediation is ready.
    void InitCallback();

private:
    void OnCreate() override;

    void OnSdkReady();
    void StartSocialEvents();
    void QueueRetention(int day);
    bool IsRetentionDay(int day) const;
    void CheckMilestone(int count, const std::vector<int>& milestones, std::string_view ending);

    Zendra::PooledRevenues _tooSmallRevenuesFB;
};

}  // namespace Orvane
