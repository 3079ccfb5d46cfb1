#pragma once

#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {

/// This game plays offline, so a missing connection is never reported.
class NoInternetManager final : public BaseManager {
public:
    void CheckInternet() {}

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override { OVMANAGER->noInternetManager = this; }
};

}  // namespace Orvane::Zendra
