/*
 * Runs the sphere query behind the searches and looks up food by its tag.
 */
#include "game/people/FindTarget.h"

#include "engine/physics/Physics.h"

namespace Orvane {

SceneObject* FindTarget::SearchWithTag(std::string_view tag, float radius) {
    for (const Ref<Collider>& collider : Overlap(Layers::Foods, radius)) {
        if (collider->Object().tag == tag) return &collider->Object();
    }
    return nullptr;
}

std::span<const Ref<Collider>> FindTarget::Overlap(Layer layer, float radius) {
    // Each query refills the one shared cache, so use the returned span before searching again.
    const int count = Physics::OverlapSphere(Position(), radius, _ColliderCache, LayerMask::Only(layer));
    return std::span(_ColliderCache).first(count);
}

}  // namespace Orvane
