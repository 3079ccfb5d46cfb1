#pragma once

#include "services/SocialPlatform.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Starts the social platform, and freezes the game while that covers it.
class FBManager final : public BaseManager {
public:
    Ref<Services::SocialPlatform> social;

    void InitCallback();
    void OnHideGame(bool isGameShown);

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override;

    bool _isEnable = false;
};

}  // namespace Orvane::Zendra
