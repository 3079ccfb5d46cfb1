/*
 * Turns the app record and its session into the JSON text that is posted. Overloads of Write build
 * the values from the inside out: the session calls those for its games, ads and attribution data,
 * and Dump makes text of the result. Keys are spelled out by hand, so a field added to a record
 * appears in the JSON only once it is listed here too.
 */
#include "zendra/analytics/AppData.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace Orvane::Zendra {
namespace {

// Keys keep their order, and numbers are floats so that 0.01 is not written as 0.009999999776.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// An absent text becomes null, so the key is still written and differs from an empty text.
Json Write(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json Write(const TenjinData& data) {
    // Every inner list is a pair that starts with a string, which makes nlohmann build an object.
    // One entry of another shape would turn the whole into an array.
    return {
        {"is_init", data.is_init},
        {"advertising_id", Write(data.advertising_id)},
        {"ad_network", Write(data.ad_network)},
        {"campaign_id", Write(data.campaign_id)},
        {"campaign_name", Write(data.campaign_name)},
        {"site_id", Write(data.site_id)},
        {"referrer", Write(data.referrer)},
        {"deferred_deeplink_url", Write(data.deferred_deeplink_url)},
        {"clicked_tenjin_link", data.clicked_tenjin_link},
        {"is_first_session", data.is_first_session},
    };
}

Json Write(const GameData& game) {
    return {
        {"level", game.level}, {"score", game.score}, {"status", game.status}, {"playtime", game.playtime}};
}

Json Write(const AdData& ad) {
    return {
        {"revenue", ad.revenue},
        {"country_code", Write(ad.country_code)},
        {"currency", Write(ad.currency)},
        {"network_name", Write(ad.network_name)},
        {"ad_unit_id", Write(ad.ad_unit_id)},
        {"network_placement", Write(ad.network_placement)},
        {"placement", Write(ad.placement)},
        {"creative_id", Write(ad.creative_id)},
    };
}

// Overloads for the record types must stand above this template. Ordinary lookup sees only what is
// declared before it, and argument-dependent lookup does not search the unnamed namespace.
template <class Record>
Json Write(const std::vector<Record>& records) {
    // Set explicitly to an array, so that no records give [] and not null.
    Json list = Json::array();
    for (const Record& record : records) list.push_back(Write(record));
    return list;
}

Json Write(const SessionData& session) {
    // Likewise {} when nothing was counted.
    Json events = Json::object();
    // A repeated name would overwrite the earlier count; AddEvent prevents this by adding to the
    // existing entry.
    for (const auto& [name, count] : session.events) events[name] = count;
    // The attribution record is read through its pointer now, so it shows what has been reported
    // up to this call. Without a pointer the value is null.
    return {
        {"key", session.key},
        {"is_first", session.is_first},
        {"is_consent_flow_shown", session.is_consent_flow_shown},
        {"consent_flow_status", session.consent_flow_status},
        {"nb_start", session.nb_start},
        {"nb_win", session.nb_win},
        {"nb_lose", session.nb_lose},
        {"playtime", session.playtime},
        {"time_load", session.time_load},
        {"time_no_ads", session.time_no_ads},
        {"time_ads", session.time_ads},
        {"fps", session.fps},
        {"fps_no_ads", session.fps_no_ads},
        {"fps_ads", session.fps_ads},
        {"app_tracking_status", Write(session.app_tracking_status)},
        {"push_notif_status", Write(session.push_notif_status)},
        {"tenjin", session.tenjin ? Write(*session.tenjin) : Json()},
        {"bundleID", session.bundleID},
        {"mmp", session.mmp},
        {"mediation", session.mediation},
        {"installerName", session.installerName},
        {"subplatform", session.subplatform},
        {"events", events},
        {"games", Write(session.games)},
        {"ads_interstitial", Write(session.ads_interstitial)},
        {"ads_rewarded", Write(session.ads_rewarded)},
        {"ads_banner", Write(session.ads_banner)},
        {"ads_inapp", Write(session.ads_inapp)},
    };
}

Json Write(const std::optional<SessionData>& session) {
    // Between sessions the value is null, so both forms of ToJson still give valid JSON.
    return session ? Write(*session) : Json();
}

/// A device's texts need not be UTF-8, and must not cost the session.
std::string Dump(const Json& json) {
    // The -1 keeps the text on one line, and false leaves non-ASCII characters unescaped. With
    // replace, invalid bytes become the Unicode replacement character, where the default handler
    // would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string ToJson(const AppData& app) {
    return Dump({
        {"device_key", app.device_key},
        {"device_platform", app.device_platform},
        {"device_advertising_id", app.device_advertising_id},
        {"device_model", app.device_model},
        {"device_os_version", app.device_os_version},
        {"device_memory_size", app.device_memory_size},
        {"device_processor_count", app.device_processor_count},
        {"device_processor_frequency", app.device_processor_frequency},
        {"device_processor_type", app.device_processor_type},
        {"game_key", app.game_key},
        {"game_version", app.game_version},
        {"game_ab_testing", app.game_ab_testing},
        {"sdk_version", app.sdk_version},
        {"session", Write(app.session)},
    });
}

std::string ToJson(const std::optional<SessionData>& session) {
    return Dump(Write(session));
}

}  // namespace Orvane::Zendra
