#pragma once

#include <string>
#include <string_view>

#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {

/// This game schedules no notifications, so there is no status and nothing to delete.
class PushNotificationManager final : public BaseManager {
public:
    std::string GetStatus() const { return ""; }
    void DeleteNotification(std::string_view /*key*/) {}

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override { OVMANAGER->pushNotificationManager = this; }
};

}  // namespace Orvane::Zendra
