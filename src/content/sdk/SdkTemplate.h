#pragma once

#include <memory>

#include "content/sdk/SdkConfiguration.h"
#include "engine/core/Template.h"
#include "services/ServiceSet.h"

namespace Content {

/// The hub with every manager. `ovConfig` is the run's own copy, which the hub and the game write to.
Engine::Template SdkTemplate(const SdkConfiguration& settings,
                             const std::shared_ptr<Orvane::Zendra::OVConfig>& ovConfig,
                             const Services::ServiceSet& services);

}  // namespace Content
