#pragma once

#include <memory>
#include <string_view>

#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class FBManager;
class GdprManager;
class I18nManager;
class MmpManager;
class NoInternetManager;
class PushNotificationManager;
class RequestManager;
class SettingManager;
class SoundManager;
class VibrationManager;

/// The SDK's hub, through which the managers and the game reach each other. It lives for the whole run.
class OVManager final : public BaseManager {
public:
    static inline Ref<OVManager> instance;
    static constexpr std::string_view VERSION = "0.1.0";

    std::shared_ptr<OVConfig> ovConfig;

    // Each manager stores itself here at its creation.
    Ref<ABTestingManager> abTestingManager;
    Ref<AdsManager> adsManager;
    Ref<AnalyticsManager> analyticsManager;
    Ref<FBManager> fbManager;
    Ref<GdprManager> gdprManager;
    Ref<I18nManager> i18nManager;
    Ref<MmpManager> mmpManager;
    Ref<NoInternetManager> noInternetManager;
    Ref<PushNotificationManager> pushNotificationManager;
    Ref<RequestManager> requestManager;
    Ref<SettingManager> settingManager;
    Ref<SoundManager> soundManager;
    Ref<VibrationManager> vibrationManager;
    Ref<OVDataManager> dataManager;

    static bool IsTestBuild();

    /// The present launch counts from the hub's start on.
    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

    /// Ignored while a game is under way.
    void OnGameStarted(int level);

    /// Ignored unless a game is under way.
    void OnGameFinished(bool levelComplete, float score = 0);

    bool HasGameStarted() const { return _hasGameStarted; }

    /// The level of the last accepted start.
    int currentLevel() const { return _currentLevel; }

    int InitOrder() const override { return SdkOrder::Hub; }

private:
    void OnCreate() override;
    void OnStart() override;

    bool _hasGameStarted = false;
    int _currentLevel = 0;
};

}  // namespace Orvane::Zendra
