#pragma once

namespace Services {

class AdMediation;
class Analytics;
class Attribution;
class Haptics;
class HeaderBidding;
class SocialPlatform;

/// The back-ends of a run. Builders receive it and wire each component to the ones it needs.
struct ServiceSet {
    AdMediation& mediation;
    HeaderBidding& headerBidding;
    Attribution& attribution;
    SocialPlatform& social;
    Analytics& analytics;
    Haptics& haptics;
};

}  // namespace Services
