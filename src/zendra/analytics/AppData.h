#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zendra/attribution/TenjinData.h"

// The records posted to the game API. Their fields are the JSON keys, in order; an absent text is null.

namespace Orvane::Zendra {

/// One paid impression.
struct AdData {
    float revenue = 0;  ///< In `currency`; US dollars when that is absent.
    std::optional<std::string> country_code;
    std::optional<std::string> currency;
    std::optional<std::string> network_name;
    std::optional<std::string> ad_unit_id;
    std::optional<std::string> network_placement;
    std::optional<std::string> placement;
    std::optional<std::string> creative_id;
};

/// One attempt at a level.
struct GameData {
    int level = 0;
    float score = 0;
    std::string status = "START";  ///< Then "WIN" or "LOSE".
    int playtime = 0;              ///< Milliseconds of game time.
};

/// From a start or resume to the next pause or quit.
struct SessionData {
    std::string key;
    bool is_first = false;
    bool is_consent_flow_shown = false;
    int consent_flow_status = 0;
    int nb_start = 0;  ///< Games started and not finished.
    int nb_win = 0;
    int nb_lose = 0;
    int playtime = 0;  ///< Milliseconds of game time.

    // Seconds of real time and frame rates, over the whole run so far.
    int time_load = 0;
    int time_no_ads = 0;
    int time_ads = 0;
    int fps = 0;
    int fps_no_ads = 0;
    int fps_ads = 0;

    std::optional<std::string> app_tracking_status;
    std::optional<std::string> push_notif_status;
    std::shared_ptr<const TenjinData> tenjin;
    std::string bundleID;
    std::string mmp;
    std::string mediation;
    std::string installerName;
    std::string subplatform;

    /// Counts by name, in the order first counted.
    std::vector<std::pair<std::string, int>> events;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
    std::vector<AdData> ads_inapp;
};

/// The device and the build, with the open session.
struct AppData {
    std::string device_key;
    int device_platform = 0;
    std::string device_advertising_id;
    std::string device_model;
    std::string device_os_version;
    int device_memory_size = 0;  ///< Megabytes.
    int device_processor_count = 0;
    int device_processor_frequency = 0;  ///< Megahertz.
    std::string device_processor_type;
    std::string game_key;
    std::string game_version;
    std::string game_ab_testing;
    std::string sdk_version;
    std::optional<SessionData> session;
};

/// Compact JSON.
std::string ToJson(const AppData& app);
std::string ToJson(const std::optional<SessionData>& session);

}  // namespace Orvane::Zendra
