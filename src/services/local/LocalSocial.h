#pragma once

#include "services/SocialPlatform.h"
#include "services/local/LocalContext.h"

namespace Services {

/// Keeps its events and purchases in the journal.
class LocalSocial final : public SocialPlatform {
public:
    explicit LocalSocial(LocalContext& context) : _context(context) {}

    void Initialize(Engine::Action onCompleted, std::function<void(bool)> onHideGame) override;
    bool IsInitialized() const override { return _initialized; }

    void ActivateApp() override;
    void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) override;
    void LogPurchase(float amount, const std::string& currency, const EventParameters& parameters) override;

    /// Acts as if the platform covered the game, or left it.
    void SetGameShown(bool shown);

private:
    LocalContext& _context;
    std::function<void(bool)> _onHideGame;
    bool _initialized = false;
};

}  // namespace Services
