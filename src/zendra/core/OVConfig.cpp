/*
 * Fetches the configuration asset and the identifiers that the platform layer reports, and
 * prefixes configuration warnings. Nothing is cached here, so each call asks the platform layer
 * again.
 */
#include "zendra/core/OVConfig.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Resources.h"
#include "zendra/core/EngineNames.h"

namespace Orvane::Zendra {

std::shared_ptr<const OVConfig> OVConfig::Create() {
    return Resources::Load<OVConfig>("OVConfigData");
}

std::string OVConfig::deviceKey() {
    return DeviceInfo::Current().uniqueIdentifier;
}

std::string OVConfig::GetAndroidId() {
    return AppInfo::Current().identifier;
}

void OVConfig::LogWarning(std::string_view msg) {
    Log::Warning(fmt::format("[Zendra][CONFIG]{}", msg));
}

}  // namespace Orvane::Zendra
