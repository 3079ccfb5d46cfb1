#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/AdSurface.h"

namespace Engine {
class Camera;
}

namespace Services {

/// The first in-world ad network: once its session is active, it activates each surface as a unit and
/// delivers ads to it.
class SurfaceAds : public AdSurfaceNetwork {
public:
    enum class Mode { Mobile };

    struct UserData {
        std::string consentString;
    };

    struct Options {
        std::string key;
        Mode mode = Mode::Mobile;
        bool restrictUserData = false;
        UserData userData;
        bool localFeatures = false;
    };

    /// Raised at most once, some frames after `Initialize`: no unit will be activated this run.
    Engine::Event<> onSessionActivationFailed;

    // Each with the unit concerned.
    Engine::Event<AdSurface&> onUnitActivationFailed;
    Engine::Event<AdSurface&> onUnitActivated;
    Engine::Event<AdSurface&> onAdDelivered;

    virtual void Initialize(const Options& options) = 0;

    /// The camera whose picture decides what is seen; the session waits for one.
    virtual void SetMainCamera(const Engine::Camera& camera) = 0;
};

}  // namespace Services
