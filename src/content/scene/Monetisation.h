#pragma once

#include "engine/core/SceneObject.h"
#include "services/ServiceSet.h"

namespace Content {

/// The revenue reporting and the managers of the two in-world ad networks.
void AddMonetisation(Engine::SceneObject& managers, const Services::ServiceSet& services);

/// Hands every billboard of a decor's scenery to the networks: its front to the first, which falls back to
/// the decor's own poster, and its back to the second. The scenery is not awake yet.
void AddBillboardAds(Engine::SceneObject& scenery, const Services::ServiceSet& services);

}  // namespace Content
