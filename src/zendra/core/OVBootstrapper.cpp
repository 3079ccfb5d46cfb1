/*
 * Copies the hub's template into an object that outlives scene changes, throwing `AssetError` at
 * once if the resource cannot be loaded.
 */
#include "zendra/core/OVBootstrapper.h"

#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

void OVBootstrapper::ExecuteOVManager() {
    const auto hub = Resources::Load<Template>("OVManager");
    if (!hub) throw AssetError("OVManager", "the SDK's template is missing");
    Instantiate(*hub).MakePersistent();
}

}  // namespace Orvane
