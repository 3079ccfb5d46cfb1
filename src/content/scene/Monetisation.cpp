/*
 * Connects the scene to the mediation, social and ad services. AddMonetisation sets up the
 * managers, one for each in-world network. AddBillboardAds searches a decor's scenery for objects
 * by name and gives each match a surface tied to its network, so renaming those objects in a decor
 * would leave them without ads.
 */
#include "content/scene/Monetisation.h"

#include <fmt/core.h>

#include "engine/render/MeshRenderer.h"
#include "game/monetisation/AdvertyManager.h"
#include "game/monetisation/FBRoas.h"
#include "game/monetisation/GadsmeManager.h"
#include "game/monetisation/ReplaceTextureIfNoAds.h"
#include "services/AdSurface.h"
#include "services/PlacementAds.h"

namespace Content {
namespace {

using namespace Orvane;

/// The house key of the first network, since the local one needs none.
constexpr const char* SurfaceAdsKey = "house-surfaces";

// Walks depth first and tests the object itself as well as its descendants. The search goes on
// below a match, so nested objects of the same name are found too.
void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (object.name == name) found.push_back(&object);
    for (SceneObject* child : object.Children()) CollectNamed(*child, name, found);
}

std::vector<SceneObject*> Named(SceneObject& scenery, std::string_view name) {
    std::vector<SceneObject*> found;
    CollectNamed(scenery, name, found);
    return found;
}

Services::AdSurface& AddSurface(SceneObject& face, Services::AdSurfaceNetwork& network,
                                std::string placement) {
    auto& surface = face.Add<Services::AdSurface>();
    surface.network = network;
    surface.placement = std::move(placement);
    return surface;
}

}  // namespace

void AddMonetisation(SceneObject& managers, const Services::ServiceSet& services) {
    auto& roas = managers.Add<FBRoas>();
    roas.mediation = services.mediation;
    roas.social = services.social;

    auto& surfaces = managers.Add<AdvertyManager>();
    surfaces.network = services.surfaceAds;
    surfaces.KEY_AND = SurfaceAdsKey;
    managers.Add<GadsmeManager>().network = services.placementAds;
}

void AddBillboardAds(SceneObject& scenery, const Services::ServiceSet& services) {
    // Placements are named after the scenery's parent, or after the scenery itself when it has
    // none. Under a parent called "Beach", every billboard shares the placement "Beach billboard".
    const std::string decor = scenery.Parent() ? scenery.Parent()->name : scenery.name;
    for (SceneObject* front : Named(scenery, "AdSurface")) {
        AddSurface(*front, services.surfaceAds, fmt::format("{} billboard", decor));
        // The fallback is whatever texture the material holds now, so this must run while the
        // decor's own poster is still on it. The object needs a mesh renderer with a material.
        front->Add<ReplaceTextureIfNoAds>().newTexure = front->Get<MeshRenderer>().material->texture;
    }
    for (SceneObject* face : Named(scenery, "AdPlacement")) {
        AddSurface(*face, services.placementAds, fmt::format("{} poster board", decor));
    }
}

}  // namespace Content
