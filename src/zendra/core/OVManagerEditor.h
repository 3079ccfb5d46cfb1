#pragma once

#include "engine/core/Component.h"
#include "zendra/core/EngineNames.h"

namespace Orvane::Zendra {

/// Marks the hub's object for the editor's tools.
class OVManagerEditor final : public Component {};

}  // namespace Orvane::Zendra
