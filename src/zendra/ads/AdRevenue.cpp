/*
 * Sums ad revenue per format, network and country until a sum is worth reporting, and builds the
 * parameters that such a report starts with.
 */
#include "zendra/ads/AdRevenue.h"

namespace Orvane::Zendra {

std::optional<double> PoolRevenue(PooledRevenues& pool, const Services::AdInfo& adInfo,
                                  const std::string& countryCode, double threshold) {
    const std::string key = adInfo.adFormat + adInfo.networkName + countryCode;
    // With a threshold of 0.0001, two first impressions of 0.00006 give nothing, then 0.00012.
    const double total = pool[key] += adInfo.revenue;
    if (total < threshold) return std::nullopt;
    pool.erase(key);
    return total;
}

Services::EventParameters ImpressionParameters(const std::string& adUnitId, const Services::AdInfo& adInfo) {
    return {
        {"ad_platform", "AppLovin"},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adUnitId},
        {"ad_format", adInfo.adFormat},
    };
}

}  // namespace Orvane::Zendra
