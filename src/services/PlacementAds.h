#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/AdSurface.h"

namespace Engine {
class Camera;
}

namespace Services {

/// One paid impression of an in-world placement.
struct PlacementImpression {
    std::string placement;
    std::string game;
    std::string countryCode;
    std::string currency;
    double netRevenue = 0;  ///< In `currency`.
    std::string lineItemType;
    std::string platform;
    std::string adFormat;
};

/// The second in-world ad network: it fills its placements by itself and reports what is seen and tapped.
class PlacementAds : public AdSurfaceNetwork {
public:
    Engine::Event<const PlacementImpression&> onImpression;

    /// With the placement's name.
    Engine::Event<const std::string&> onAdClicked;

    /// The camera whose picture decides what is seen.
    virtual void SetCamera(const Engine::Camera& camera) = 0;
    virtual void Init() = 0;

    /// Whether video ads play their sound; on until switched off.
    virtual void SetSoundEnabled(bool enabled) = 0;

    /// Whether a tap on a placement opens its ad; on until switched off.
    virtual void EnableClicks(bool enable) = 0;
};

}  // namespace Services
