#pragma once

#include "services/AdMediation.h"
#include "services/Attribution.h"

namespace Services {

/// How the local back-ends behave: the configuration's "services". Each value is read when it matters, so
/// a change during a run takes effect.
struct LocalSettings {
    std::string country = "US";
    ConsentGeography consentRegion = ConsentGeography::Unknown;
    double revenuePerImpression = 0;  ///< US dollars.

    bool neverReady = false;  ///< The mediation never reports that it is ready.
    bool failToLoad = false;
    bool failToDisplay = false;
    bool failBids = false;
    bool failSocial = false;          ///< The social platform's initialisation completes without success.
    bool failSurfaceSession = false;  ///< The first in-world network's session never becomes active.
    bool failSurfaceUnits = false;    ///< Its surfaces fail to activate.
    bool failPlacementAds = false;    ///< The second in-world network has no ad to show.

    /// US dollars net for each impression of the second in-world network.
    double placementRevenue = 0;

    /// What attribution says of the install.
    DeeplinkData deeplink;
};

}  // namespace Services
