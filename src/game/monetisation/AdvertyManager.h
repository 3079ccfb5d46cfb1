#pragma once

#include <string>

#include "game/core/OVBehaviour.h"
#include "services/SurfaceAds.h"

namespace Orvane {

/// Starts the first in-world ad network with the game camera, and tells the surfaces whether its session
/// can fill them. The scene holds one.
class AdvertyManager final : public OVBehaviour {
public:
    /// The first manager created; none once it is destroyed.
    static inline Ref<AdvertyManager> Instance;

    Ref<Services::SurfaceAds> network;

    /// The network's key on Android, which is in use; the other platform's is never read.
    std::string KEY_AND;
    std::string KEY_IOS;
    std::string KEY;

    /// From the start until the network reports that its session failed.
    bool sessionActivated = false;

    bool CanDisplayAds() const { return sessionActivated; }

    /// Before the surfaces start in the same frame.
    int InitOrder() const override { return -1; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Orvane
