#pragma once

#include "engine/core/Component.h"
#include "zendra/core/EngineNames.h"

namespace Orvane::Zendra {

class OVConfig;
class OVDataManager;
class OVManager;
class UtilsAds;

/// When the SDK's components wake and start: all before the game's, which begin at -2.
namespace SdkOrder {
inline constexpr int Hub = -20;
inline constexpr int Early = -15;
inline constexpr int Language = -14;
inline constexpr int Late = -10;
}  // namespace SdkOrder

/// Base of the SDK's components.
class BaseManager : public Component {
public:
    static inline Ref<OVManager> OVMANAGER;
    static inline Ref<UtilsAds> CROSSPROMO;
    static constexpr Ref<OVManager>& ovManager = OVMANAGER;
    static constexpr Ref<UtilsAds>& crossPromo = CROSSPROMO;

protected:
    bool isQuitting = false;

    /// The hub's configuration and saved values.
    static OVConfig& Config();
    static OVDataManager& Saved();

    void OnQuit() override { isQuitting = true; }
    void OnDestroy() override {
        if (!isQuitting) OnDestroyNotQuitting();
    }
    virtual void OnDestroyNotQuitting() {}
};

}  // namespace Orvane::Zendra
