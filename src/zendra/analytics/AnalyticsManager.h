#pragma once

#include <optional>
#include <string>

#include "engine/platform/WallClock.h"
#include "zendra/analytics/AppData.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Keeps one record per session, and posts it to the game API when the application pauses or quits.
class AnalyticsManager final : public BaseManager {
public:
    /// The first frames of a run count as load time.
    static constexpr int TIME_LOAD_NB = 10;

    /// Logs the session at every change.
    bool SHOW_DEBUG = false;

    // For the hub.
    void OnGameStarted(int level);
    void OnGameFinished(bool win, float score);

    /// `key` runs from 0 to 63.
    void AddCustomEvent(int key, int amount);

    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }
    void InappAdShow() { AddEvent("inapp_show", 1); }
    void InappAdClick() { AddEvent("inapp_click", 1); }

    /// The open session, opened now if need be. It is gone at the next pause.
    SessionData& GetSession();
    void SessionStart() { GetSession(); }

    /// Closes and posts the open session, if any.
    void SessionEnd();

    /// Whole frames per second: overall, without and with a full-screen ad showing.
    float GetFps() const;
    float GetFpsNoAds() const;
    float GetFpsAds() const;

    std::string GetMMP() const;
    std::string GetAppJson() const { return ToJson(_appData); }
    std::string GetSessionJson() const { return ToJson(_appData.session); }

    /// Milliseconds since the game time `t`.
    int GetPlaytime(double t) const;

    static std::string CreateGUIDV4();
    void DebugSession() const;

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void AddEvent(const std::string& key, int amount);
    void WriteTotals(SessionData& session) const;
    static std::string GetUrlEmpty(const std::string& action);

    bool _onStart = false;
    AppData _appData;

    /// Where the open game's record stands in the session's games.
    std::optional<std::size_t> _gameD;

    // The game times at which the open game and the open session began.
    double _gamePlaytime = 0;
    double _sessionPlaytime = 0;

    // Seconds of real time and their frames, never reset.
    double _timeLoad = 0;
    int _timeNb = 0;
    double _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    double _fpsAdsTime = 0;
    int _fpsAdsNb = 0;

    /// Only while paused.
    std::optional<WallClock::Instant> pauseTime;

    /// From a resume to the next frame, which carries them.
    std::optional<double> _pauseSeconds;
};

}  // namespace Orvane::Zendra
