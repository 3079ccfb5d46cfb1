/*
 * Keeps the SDK's persistent settings, consents and counters, and turns some counts into milestone
 * events. Getters and setters go straight to `ADataManager` under the keys below, so a change is
 * visible to the next read. The ad counters and won levels pass their value to `CheckMmpEvent`,
 * which sends a milestone once to attribution and analytics and records that in a saved flag.
 * `OnCreate` must run first, as it registers this object with the hub and stores the first-run
 * time that `GetDiffTimestamp` subtracts.
 */
#include "zendra/core/OVDataManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/core.h>

#include "engine/platform/WallClock.h"
#include "zendra/attribution/MmpManager.h"
#include "zendra/core/ADataManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/LanguageCodes.h"

namespace Orvane::Zendra {
namespace {

// These names are part of the stored keys; renaming one makes installed players' values read as
// their defaults.
constexpr std::string_view PLAYER_LAUNCH_COUNT = "OV_PLAYER_LAUNCH_COUNT";
constexpr std::string_view PLAYER_GAME_COUNT = "OV_PLAYER_GAME_COUNT";
constexpr std::string_view ADVERTISING_ID = "ADVERTISING_ID";
constexpr std::string_view IOS_CONSENT_SHOWN = "IOS_CONSENT_SHOWN";
constexpr std::string_view VIBRATION = "VIBRATION";
constexpr std::string_view SOUNDEFFECT = "SOUNDEFFECT";
constexpr std::string_view SOUNDMUSIC = "SOUNDMUSIC";
constexpr std::string_view ADSSHOW = "ADSSHOW";
constexpr std::string_view AB_PLAYER_SAMPLE = "OV_PLAYER_SAMPLE";
constexpr std::string_view TOVRIN_REVENUE = "TOVRIN_REVENUE";
constexpr std::string_view LANGUAGE = "LANGUAGE";
constexpr std::string_view GDPR_ADS = "GDPR_ADS";
constexpr std::string_view GDPR_ANALYTICS = "GDPR_ANALYTICS";
constexpr std::string_view INTERSTITIALS_NB = "INTERSTITIALS_NB";
constexpr std::string_view REWARDEDS_NB = "REWARDEDS_NB";
constexpr std::string_view TIMESTAMP = "TIMESTAMP";
constexpr std::string_view MMP_EVENT = "MMP_EVENT_";

constexpr bool DEFAULT_VIBRATION = true;
constexpr bool DEFAULT_SOUNDEFFECT = true;
constexpr bool DEFAULT_SOUNDMUSIC = true;

// Compared for equality, so a milestone added below a player's present count is not reached by
// that player.
constexpr std::array _interstitialsWatchedMilestones{10, 15, 20};
constexpr std::array _rewardedsWatchedMilestones{2, 5, 7};
constexpr std::array _levelsReachedMilestones{3,  5,   7,   10,  15,  20,  25,  30, 40,
                                              50, 100, 150, 200, 250, 300, 400, 500};

/// Returns the new count.
int Increment(std::string_view key) {
    // Capped before the addition: a stored maximum gives maximum - 1 + 1 and stays there instead
    // of overflowing. A missing key starts at 0, so the first call returns 1.
    const int count = std::min(ADataManager::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    ADataManager::SetInt(key, count);
    return count;
}

// `10_interstitials_watched` is flagged under `MMP_EVENT_10_interstitials_watched`, before
// `ADataManager` adds its version.
std::string FlagOf(std::string_view eventName) {
    return fmt::format("{}{}", MMP_EVENT, eventName);
}

}  // namespace

void OVDataManager::OnCreate() {
    OVMANAGER->dataManager = this;
    // Written only when absent, so later launches keep the first run's time.
    if (!ADataManager::HasKey(TIMESTAMP)) ADataManager::SetInt(TIMESTAMP, GetTimestamp());
}

// A table reads better here than forty three-line functions.
// clang-format off
int OVDataManager::GetPlayerLaunchCount() const { return ADataManager::GetInt(PLAYER_LAUNCH_COUNT); }
void OVDataManager::SetPlayerLaunchCount(int amount) { ADataManager::SetInt(PLAYER_LAUNCH_COUNT, amount); }
void OVDataManager::IncrementPlayerLaunchCount() { Increment(PLAYER_LAUNCH_COUNT); }

int OVDataManager::GetPlayerGameCount() const { return ADataManager::GetInt(PLAYER_GAME_COUNT); }
void OVDataManager::SetPlayerGameCount(int amount) { ADataManager::SetInt(PLAYER_GAME_COUNT, amount); }
void OVDataManager::IncrementPlayerGameCount() { Increment(PLAYER_GAME_COUNT); }

bool OVDataManager::GetVibration() const { return ADataManager::GetBool(VIBRATION, DEFAULT_VIBRATION); }
void OVDataManager::SetVibration(bool enable) { ADataManager::SetBool(VIBRATION, enable); }

bool OVDataManager::GetSoundEffect() const { return ADataManager::GetBool(SOUNDEFFECT, DEFAULT_SOUNDEFFECT); }
void OVDataManager::SetSoundEffect(bool enable) { ADataManager::SetBool(SOUNDEFFECT, enable); }

bool OVDataManager::GetSoundMusic() const { return ADataManager::GetBool(SOUNDMUSIC, DEFAULT_SOUNDMUSIC); }
void OVDataManager::SetSoundMusic(bool enable) { ADataManager::SetBool(SOUNDMUSIC, enable); }

bool OVDataManager::GetAdsShow() const { return ADataManager::GetBool(ADSSHOW, true); }

// `DefaultLanguage` is returned without being saved, so `HasLanguage` stays false until
// `SetLanguage` is called.
std::string OVDataManager::GetLanguage() const { return ADataManager::GetString(LANGUAGE, DefaultLanguage); }
void OVDataManager::SetLanguage(std::string_view lang) { ADataManager::SetString(LANGUAGE, lang); }
bool OVDataManager::HasLanguage() const { return ADataManager::HasKey(LANGUAGE); }

std::string OVDataManager::GetPlayerSample() const { return ADataManager::GetString(AB_PLAYER_SAMPLE); }
void OVDataManager::SetPlayerSample(std::string_view sample) { ADataManager::SetString(AB_PLAYER_SAMPLE, sample); }
bool OVDataManager::HasPlayerSample() const { return ADataManager::HasKey(AB_PLAYER_SAMPLE); }
void OVDataManager::DeletePlayerSample() { ADataManager::DeleteKey(AB_PLAYER_SAMPLE); }

std::string OVDataManager::GetAdvertisingId() const { return ADataManager::GetString(ADVERTISING_ID); }
void OVDataManager::SetAdvertisingId(std::string_view id) { ADataManager::SetString(ADVERTISING_ID, id); }

bool OVDataManager::GetGdprAds() const { return ADataManager::GetBool(GDPR_ADS, true); }
void OVDataManager::SetGdprAds(bool consent) { ADataManager::SetBool(GDPR_ADS, consent); }

bool OVDataManager::GetGdprAnalytics() const { return ADataManager::GetBool(GDPR_ANALYTICS, true); }
void OVDataManager::SetGdprAnalytics(bool consent) { ADataManager::SetBool(GDPR_ANALYTICS, consent); }

bool OVDataManager::GetIosConsentFlowShown() const { return ADataManager::GetBool(IOS_CONSENT_SHOWN); }
void OVDataManager::SetIosConsentFlowShown() { ADataManager::SetBool(IOS_CONSENT_SHOWN, true); }

int OVDataManager::GetInterstitialsNb() const { return ADataManager::GetInt(INTERSTITIALS_NB); }
int OVDataManager::GetRewardedsNb() const { return ADataManager::GetInt(REWARDEDS_NB); }

bool OVDataManager::IsMmpEventSent(std::string_view name) const { return ADataManager::GetBool(FlagOf(name)); }
void OVDataManager::SetMmpEventSent(std::string_view name, bool value) { ADataManager::SetBool(FlagOf(name), value); }
// clang-format on

PooledRevenues OVDataManager::GetTovrinRevenue() const {
    return ADataManager::GetObject<PooledRevenues>(TOVRIN_REVENUE);
}

void OVDataManager::SetTovrinRevenue(const PooledRevenues& dict) {
    ADataManager::SetObject(TOVRIN_REVENUE, dict);
}

int OVDataManager::GetTimestamp() const {
    // Dividing one duration by another gives a plain number, and the cast drops any fraction of a
    // second: 12.9 s becomes 12.
    return static_cast<int>(WallClock::Now().time_since_epoch() / std::chrono::seconds(1));
}

int OVDataManager::GetDiffTimestamp() const {
    // Follows the wall clock, so setting that back behind the first run gives a negative result. A
    // first run at 1000 and a present of 1600 give 600.
    return GetTimestamp() - ADataManager::GetInt(TIMESTAMP);
}

void OVDataManager::IncrementInterstitialsNb() {
    // The count is saved first, then checked: going from 9 to 10 sends `10_interstitials_watched`,
    // while 11 matches nothing.
    CheckMmpEvent(Increment(INTERSTITIALS_NB), _interstitialsWatchedMilestones, "_interstitials_watched");
}

void OVDataManager::IncrementRewardedsNb() {
    CheckMmpEvent(Increment(REWARDEDS_NB), _rewardedsWatchedMilestones, "_rewardeds_watched");
}

void OVDataManager::IncrementLevelPlayed(int level, bool win) {
    // Losses do not count towards a level milestone, but the finished event below goes out for
    // both results.
    if (win) CheckMmpEvent(level, _levelsReachedMilestones, "_level_reached");
    analytics->LogEvent("ov_level_finished", {});
}

// Does the work for the ad counters and won levels. `endString` completes the event name, so
// changing it also changes the saved flag and lets old milestones be sent again.
void OVDataManager::CheckMmpEvent(int value, std::span<const int> milestones, std::string_view endString) {
    if (std::ranges::find(milestones, value) == milestones.end()) return;
    const std::string eventName = fmt::format("{}{}", value, endString);
    // Needed for levels above all: winning level 5 again passes the same value, and the saved flag
    // stops a second event.
    if (IsMmpEventSent(eventName)) return;
    OVMANAGER->mmpManager->SendEvent(eventName);
    // Set after `SendEvent` returns, so an exception there leaves the event unmarked. Analytics
    // then gets the same name with a prefix, as in `ov_5_level_reached`.
    SetMmpEventSent(eventName, true);
    analytics->LogEvent("ov_" + eventName, {});
}

}  // namespace Orvane::Zendra
