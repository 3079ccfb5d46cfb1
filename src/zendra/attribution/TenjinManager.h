#pragma once

#include <memory>
#include <string>

#include "services/Attribution.h"
#include "zendra/attribution/MmpBaseManager.h"
#include "zendra/attribution/TenjinData.h"

namespace Orvane::Zendra {

/// Drives the attribution service. Its object is inactive until `MmpManager::Init`.
class TenjinManager final : public MmpBaseManager {
public:
    Ref<Services::Attribution> attribution;

    /// A setting.
    std::string API_KEY;

    /// Shared with the analytics sessions, which post whatever it holds when they close.
    const std::shared_ptr<TenjinData> tenjinData = std::make_shared<TenjinData>();

    /// Connects, the first time only.
    void Init() override;
    void SendEvent(const std::string& eventName) override;
    void SetConsent(bool consent) override;

    /// Fields that `data` lacks keep their values.
    void DeferredDeeplinkCallback(const Services::DeeplinkData& data);

    /// The ad counters as the two three-bit fields of a conversion value.
    static int InterstitialsBucket(int count);
    static int RewardedsBucket(int count);

    int InitOrder() const override { return SdkOrder::Late; }

private:
    void OnPause(bool paused) override;
    void OnDestroy() override {}

    std::shared_ptr<Services::AttributionClient> _instance;
};

}  // namespace Orvane::Zendra
