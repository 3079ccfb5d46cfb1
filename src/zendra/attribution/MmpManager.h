#pragma once

#include <string>
#include <vector>

#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

class MmpBaseManager;
class TenjinManager;

/// Forwards to every attribution back-end that the configuration switches on.
class MmpManager final : public BaseManager {
public:
    /// Raised by `Init`, once the back-ends have started.
    Event<> OnMmpsInit;

    Ref<TenjinManager> tenjinManager;

    void Init();
    bool IsInit() const { return _isInit; }

    /// Events sent before `Init` are dropped.
    void SendEvent(const std::string& eventName);
    void SetConsent(bool consent);

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override;

    std::vector<Ref<MmpBaseManager>> _mmps;
    bool _isInit = false;
};

}  // namespace Orvane::Zendra
