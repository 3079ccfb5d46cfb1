/*
 * Runs the play session from opening to posting. Start and resume open a record through
 * GetSession, every frame adds its real time to one of three measures, and a pause or quit writes
 * the totals into the record, posts it and drops it. The device fields and the frame measures
 * outlive the session, so later records carry rates for the run so far. The other managers are
 * reached through OVMANAGER and must be registered there first.
 */
#include "zendra/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/RequestManager.h"
#include "zendra/attribution/MmpManager.h"
#include "zendra/attribution/TenjinManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/PushNotificationManager.h"

namespace Orvane::Zendra {
namespace {

/// Halves go to the even neighbour.
int Rounded(double value) {
    // Under the default rounding mode 59.5 and 60.5 both give 60.
    return static_cast<int>(std::lrint(value));
}

float FrameRate(int frames, double seconds) {
    // A measure without time gives 0 instead of a division by zero, whose result lrint could not
    // represent. 119 frames in 2 seconds are 59.5, reported as 60.
    return seconds == 0 ? 0 : static_cast<float>(Rounded(frames / seconds));
}

}  // namespace

void AnalyticsManager::OnCreate() {
    OVMANAGER->analyticsManager = this;
}

// Field by field, since a session may be open already.
void AnalyticsManager::OnStart() {
    const RequestManager& client = *OVMANAGER->requestManager;
    const DeviceInfo& device = DeviceInfo::Current();
    _appData.device_key = client.GetDeviceKey();
    _appData.device_platform = client.GetDevicePlatform();
    // This is the id saved so far. RequestManager asks the device for it asynchronously, so
    // SessionEnd reads it again before posting.
    _appData.device_advertising_id = client.GetAdvertisingId();
    _appData.device_model = device.model;
    _appData.device_os_version = device.operatingSystem;
    _appData.device_memory_size = device.memoryMegabytes;
    _appData.device_processor_count = device.processorCount;
    _appData.device_processor_frequency = device.processorMegahertz;
    _appData.device_processor_type = device.processorType;
    _appData.game_key = client.GetGameKey();
    _appData.game_version = client.GetGameVersion();
    _appData.game_ab_testing = client.GetGameAbTesting();
    _appData.sdk_version = OVConfig::VERSION;
    SessionStart();
    _onStart = true;
}

// The first frame after a resume carries the whole pause. The pause is taken out of whichever measure that
// frame falls in, with the frame itself: a player who taps an ad and leaves does so while it is on screen.
void AnalyticsManager::OnUpdate() {
    // The exchange clears the value, so one frame alone is corrected for each resume.
    const std::optional<double> pause = std::exchange(_pauseSeconds, std::nullopt);
    // Frame time and wall clock are separate measures, and their difference may fall below zero.
    // With a pause of 30 seconds, a delta of 30.02 adds 0.02 and a delta of 29.99 adds nothing.
    const double seconds = std::max(0.0, Time::RealDelta() - pause.value_or(0));
    const int frames = pause ? 0 : 1;
    // A resume frame adds no count, so loading lasts until ten other frames have passed.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += seconds;
        _timeNb += frames;
    } else if (OVMANAGER->adsManager->IsInterstitialOrRewardedVisible()) {
        _fpsAdsTime += seconds;
        _fpsAdsNb += frames;
    } else {
        _fpsNoAdsTime += seconds;
        _fpsNoAdsNb += frames;
    }
}

void AnalyticsManager::OnPause(bool paused) {
    // Before OnStart the device fields are not filled in, so nothing may be posted yet.
    if (!_onStart) return;
    if (paused) {
        // The system may kill a paused application without another callback, so the session is
        // posted now.
        SessionEnd();
        pauseTime = WallClock::Now();
        return;
    }
    SessionStart();
    if (!pauseTime) return;
    // Kept for the next OnUpdate, which subtracts it from that frame's delta.
    _pauseSeconds = std::chrono::duration<double>(WallClock::Now() - *pauseTime).count();
    pauseTime.reset();
}

void AnalyticsManager::OnQuit() {
    isQuitting = true;
    // After a pause the session is already closed, and this does nothing.
    SessionEnd();
}

SessionData& AnalyticsManager::GetSession() {
    // An event may ask for the session before OnStart or after a pause, so whoever comes first
    // opens it and later callers share it.
    if (_appData.session) return *_appData.session;
    SessionData& session = _appData.session.emplace();
    _sessionPlaytime = Time::Now();
    session.key = CreateGUIDV4();
    session.bundleID = AppInfo::Current().identifier;
    session.mmp = GetMMP();
    session.mediation = "APPLOVIN";
    session.installerName = AppInfo::Current().installerName;
    session.subplatform = "Google";
    // The record is shared with TenjinManager, not copied, so an attribution answer that arrives
    // during the session still reaches its JSON. Both managers on this path must exist even when
    // Tenjin is switched off.
    session.tenjin = OVMANAGER->mmpManager->tenjinManager->tenjinData;
    return session;
}

void AnalyticsManager::SessionEnd() {
    if (!_appData.session) return;
    RequestManager& client = *OVMANAGER->requestManager;
    _appData.device_advertising_id = client.GetAdvertisingId();
    WriteTotals(*_appData.session);
    // The JSON is built from _appData, so the totals must be written before this and the session
    // reset after it.
    client.SendPost(GetUrlEmpty("session"), GetAppJson());
    DebugSession();
    _appData.session.reset();
    // The index points into the games of the session just dropped; kept, it would make the next
    // games.at throw or hit another game.
    _gameD.reset();
}

void AnalyticsManager::WriteTotals(SessionData& session) const {
    const AdsManager& ads = *OVMANAGER->adsManager;
    session.is_first = OVMANAGER->IsFirstTimeAppLaunched();
    session.is_consent_flow_shown = ads.isConsentFlowShown;
    session.consent_flow_status = ads.consentFlowStatus;
    session.playtime = GetPlaytime(_sessionPlaytime);
    session.time_load = Rounded(_timeLoad);
    session.time_ads = Rounded(_fpsAdsTime);
    session.time_no_ads = Rounded(_fpsNoAdsTime);
    session.fps = static_cast<int>(GetFps());
    session.fps_ads = static_cast<int>(GetFpsAds());
    session.fps_no_ads = static_cast<int>(GetFpsNoAds());
    session.app_tracking_status = ads.GetAppTrackingStatus();
    session.push_notif_status = OVMANAGER->pushNotificationManager->GetStatus();
    // A started game holds playtime 0 until it is finished or the next one starts. If the last
    // game still has 0, it gets its time up to now.
    if (!session.games.empty() && session.games.back().playtime == 0) {
        session.games.back().playtime = GetPlaytime(_gamePlaytime);
    }
}

float AnalyticsManager::GetFps() const {
    // Frames and times are pooled, not the two rates averaged: 600 frames in 10 seconds and 30 in
    // 1 second give 630 / 11, so 57 and not 45. Load frames are left out.
    return FrameRate(_fpsNoAdsNb + _fpsAdsNb, _fpsNoAdsTime + _fpsAdsTime);
}

float AnalyticsManager::GetFpsNoAds() const {
    return FrameRate(_fpsNoAdsNb, _fpsNoAdsTime);
}

float AnalyticsManager::GetFpsAds() const {
    return FrameRate(_fpsAdsNb, _fpsAdsTime);
}

std::string AnalyticsManager::GetMMP() const {
    return Config().MmpTenjin ? "TENJIN" : "";
}

int AnalyticsManager::GetPlaytime(double t) const {
    // Fractions of a millisecond are cut off, and an int holds about 24 days.
    return static_cast<int>((Time::Now() - t) * 1000);
}

// Not from the world's draws: two runs with one seed are still two sessions.
std::string AnalyticsManager::CreateGUIDV4() {
    std::random_device entropy;
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        // The digits put in are never x or y, so the next test cannot replace them again. The
        // fixed 4 is the UUID version, and one of 8, 9, a or b marks the variant.
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return id;
}

void AnalyticsManager::DebugSession() const {
    if (SHOW_DEBUG) Log::Info("DebugSession " + GetSessionJson());
}

std::string AnalyticsManager::GetUrlEmpty(const std::string& action) {
    return OVMANAGER->requestManager->GetUrlEmpty("analytics/" + action);
}

}  // namespace Orvane::Zendra
