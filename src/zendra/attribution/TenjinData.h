/*
 * Holds the attribution answer, filled in by TenjinManager and shared with the session records.
 */
#pragma once

#include <optional>
#include <string>

namespace Orvane::Zendra {

/// What the attribution service reported about the install.
struct TenjinData {
    // Becomes true with the first answer, whatever it contains; until then the other fields are
    // mere defaults.
    bool is_init = false;
    std::optional<std::string> advertising_id;
    std::optional<std::string> ad_network;
    std::optional<std::string> campaign_id;
    std::optional<std::string> campaign_name;
    std::optional<std::string> site_id;
    std::optional<std::string> referrer;
    std::optional<std::string> deferred_deeplink_url;
    bool clicked_tenjin_link = false;
    bool is_first_session = false;
};

}  // namespace Orvane::Zendra
