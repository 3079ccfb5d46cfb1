/*
 * Completes the `InfosData` and `DataData` types that `OVConfig` only declares, so code using the
 * configuration alone compiles without them. One set of game-wide fields is joined by a `Platform`
 * block for Android and another for iOS.
 */
#pragma once

#include <string>

#include "zendra/core/OVConfig.h"

namespace Orvane::Zendra {

struct OVConfig::InfosData {
    struct AdUnits {
        std::string interstitial;
        std::string rewarded;
        std::string banner;
    };

    /// What differs from one mobile platform to the other.
    struct Platform {
        std::string storeId;
        AdUnits adUnits;
        std::string headerBiddingAppId;
        AdUnits headerBiddingSlots;
    };

    std::string gameKey;
    bool isOwnGame = false;
    std::string name;
    std::string fbAppId;
    std::string fbClientToken;
    bool mmpTenjin = false;
    Platform android;
    Platform ios;
};

struct OVConfig::DataData {
    InfosData infos;
};

}  // namespace Orvane::Zendra
