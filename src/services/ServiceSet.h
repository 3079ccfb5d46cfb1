#pragma once

namespace Services {

class AdMediation;
class Analytics;
class Attribution;
class Haptics;
class HeaderBidding;
class PlacementAds;
class SocialPlatform;
class SurfaceAds;

/// The back-ends of a run. Builders receive it and wire each component to the ones it needs.
struct ServiceSet {
    AdMediation& mediation;
    HeaderBidding& headerBidding;
    Attribution& attribution;
    SocialPlatform& social;
    Analytics& analytics;
    Haptics& haptics;
    SurfaceAds& surfaceAds;
    PlacementAds& placementAds;
};

}  // namespace Services
