#pragma once

#include "game/core/OVBehaviour.h"
#include "services/PlacementAds.h"

namespace Orvane {

/// Starts the second in-world ad network with the game camera, and puts its impressions and clicks in the
/// analytics session.
class GadsmeManager final : public OVBehaviour {
public:
    /// The first manager created; never cleared.
    static inline Ref<GadsmeManager> instance;

    Ref<Services::PlacementAds> network;

    /// For an interface switch; nothing calls it.
    void EnableClicks(bool enable) { network->EnableClicks(enable); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnImpression(const Services::PlacementImpression& impression);
    void OnClick();
};

}  // namespace Orvane
