#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "services/EventParameters.h"
#include "services/Service.h"

namespace Services {

/// Measures campaigns from app events and purchases.
class SocialPlatform : public Service {
public:
    /// `onCompleted` runs whether or not it worked. `onHideGame` is told false when the platform covers the
    /// game and true when the game shows again.
    virtual void Initialize(Engine::Action onCompleted, std::function<void(bool)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum,
                             const EventParameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const EventParameters& parameters) = 0;
};

}  // namespace Services
