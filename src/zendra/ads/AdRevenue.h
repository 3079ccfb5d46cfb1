#pragma once

#include <optional>
#include <string>

#include "services/AdMediation.h"
#include "services/EventParameters.h"
#include "zendra/core/PooledRevenues.h"

namespace Orvane::Zendra {

/// Adds an impression to its entry of the pool. Once that is worth `threshold` dollars it leaves the pool
/// and is returned, to be reported. The caller saves the pool either way.
std::optional<double> PoolRevenue(PooledRevenues& pool, const Services::AdInfo& adInfo,
                                  const std::string& countryCode, double threshold);

/// The four parameters that open every revenue report.
Services::EventParameters ImpressionParameters(const std::string& adUnitId, const Services::AdInfo& adInfo);

}  // namespace Orvane::Zendra
