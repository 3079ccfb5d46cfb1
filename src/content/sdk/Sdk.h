#pragma once

#include <string>

#include "content/sdk/SdkConfiguration.h"
#include "services/ServiceSet.h"

namespace Content {

/// Readies the running world for the SDK, which then starts ahead of the first scene: installs the local
/// back-ends, and adds the resources "OVManager" and "OVConfigData". An empty `journalFile` keeps no journal.
Services::ServiceSet InstallSdk(const SdkConfiguration& configuration, const std::string& journalFile = "");

}  // namespace Content
