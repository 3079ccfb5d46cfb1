#pragma once

#include <string>

#include "services/local/LocalSettings.h"
#include "zendra/core/OVConfig.h"

namespace Content {

/// What a configuration file holds: the members of `ovConfig`, the four settings, and "services".
struct SdkConfiguration {
    Orvane::Zendra::OVConfig ovConfig;

    std::string URL_PROD;
    std::string URL_DEV;
    std::string DATA_PRIVACY_URL;
    std::string API_KEY;

    Services::LocalSettings services;
};

/// The resource "OVConfigData" with `overlayFile` (if named) laid over it, member by member. Throws an
/// `AssetError` for a file that is missing or not JSON, an unknown member or a value of the wrong kind.
SdkConfiguration LoadSdkConfiguration(const std::string& overlayFile = "");

}  // namespace Content
