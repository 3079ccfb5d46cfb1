#pragma once

#include "engine/core/SceneObject.h"
#include "services/ServiceSet.h"

namespace Content {

/// The revenue reporting and the managers of the two in-world ad networks.
void AddMonetisation(Engine::SceneObject& managers, const Services::ServiceSet& services);

/// Hands a decor's ad faces to the networks: each billboard's front to the first, which falls back to the
/// decor's own poster, and each poster board to the second, which leaves the poster where it has no ad. Both
/// kinds face the player. The scenery is not awake yet.
void AddBillboardAds(Engine::SceneObject& scenery, const Services::ServiceSet& services);

}  // namespace Content
