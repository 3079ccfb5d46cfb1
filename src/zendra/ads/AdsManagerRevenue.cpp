/*
 * Reports each paid impression in two ways. `ReportRevenue` connects a format's event to both: a
 * record goes into the analytics session, and the amount goes into a pool that is sent as an event
 * once it is large enough. The pool is saved after each impression, so that small sums carry over
 * to the next run.
 */
#include "zendra/ads/AdRevenue.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {
namespace {

using Services::AdInfo;

constexpr double SmallestReportedDollars = 0.0001;

}  // namespace

// `records` picks the format's list, so one handler serves all three formats. The session is
// fetched anew for each impression.
void AdsManager::ReportRevenue(Services::AdEvents& events, std::vector<AdData> SessionData::*records) {
    events.onRevenuePaid.Add(*this, [this, records](const std::string& adUnitId, const AdInfo& adInfo) {
        SessionData& session = OVMANAGER->analyticsManager->GetSession();
        (session.*records).push_back(OnAdRevenuePaidEvent(adUnitId, adInfo));
        OnAdRevenuePaidEventFirebase(adUnitId, adInfo);
    });
}

AdData AdsManager::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) const {
    return {
        .revenue = static_cast<float>(adInfo.revenue),
        .country_code = _sdkConfiguration.countryCode,
        .network_name = adInfo.networkName,
        .ad_unit_id = adInfo.adUnitId,
        .network_placement = adInfo.networkPlacement,
        .placement = adInfo.placement,
        .creative_id = adInfo.creativeId,
    };
}

void AdsManager::OnAdRevenuePaidEventFirebase(const std::string& adUnitId, const AdInfo& adInfo) {
    const std::string country = mediation->Configuration().countryCode;
    if (const auto total = PoolRevenue(_tooSmallRevenuesTN, adInfo, country, SmallestReportedDollars)) {
        Services::EventParameters parameters = ImpressionParameters(adUnitId, adInfo);
        // The value is the whole pooled sum, while the parameters before it describe the
        // impression that completed it.
        parameters.push_back({"value", *total});
        parameters.push_back({"currency", "USD"});
        analytics->LogEvent("ad_impression", parameters);
    }
    // Saved after a report too, or the sum just sent would be loaded and counted again in the next
    // run.
    Saved().SetTovrinRevenue(_tooSmallRevenuesTN);
}

}  // namespace Orvane::Zendra
