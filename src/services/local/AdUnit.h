#pragma once

#include <array>
#include <string>

#include "services/AdMediation.h"

namespace Services {

enum class AdUnitState { Unused, Loading, Ready, Showing, Spent, Failed };

/// What the local mediation keeps for one format.
struct AdUnit {
    AdFormat format;
    std::string id;
    std::string placement;
    AdUnitState state = AdUnitState::Unused;
    int impressions = 0;
};

/// In the order of `AdFormat`.
using AdUnits = std::array<AdUnit, 3>;

}  // namespace Services
