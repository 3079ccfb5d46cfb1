/*
 * Switches on analytics collection once the service's dependency check calls back.
 */
#pragma once

#include "services/Analytics.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Starts the analytics service.
class FirebaseManager final : public BaseManager {
public:
    Ref<Services::Analytics> analytics;

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnStart() override {
        // The lambda holds the service itself, so it does not touch the manager.
        analytics->CheckAndFixDependencies([service = analytics] { service->SetCollectionEnabled(true); });
    }
};

}  // namespace Orvane::Zendra
