#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Looks around its object with one physics query. A search sees at most ten colliders, in the physics
/// engine's order: the first found is not the nearest.
class FindTarget : public OVBehaviour {
public:
    /// The `T` of every actor found, one for each collider, the searcher's own included.
    template <class T>
    std::vector<T*> SearchForTarget(float radius) {
        std::vector<T*> found;
        for (const Ref<Collider>& collider : Overlap(Layers::Actors, radius)) {
            if (T* target = collider->Object().FindInParents<T>()) found.push_back(target);
        }
        return found;
    }

    /// The first `T` on an interaction object.
    template <class T>
    T* SearchObject(float radius) {
        for (const Ref<Collider>& collider : Overlap(Layers::Objects, radius)) {
            if (T* target = collider->Object().Find<T>()) return target;
        }
        return nullptr;
    }

    /// The first `T` of an actor other than the searcher.
    template <class T>
    T* SearchForMatch(float radius) {
        for (const Ref<Collider>& collider : Overlap(Layers::Actors, radius)) {
            T* match = collider->Object().FindInParents<T>();
            if (!match || collider->Object().FindInParents<FindTarget>() == this) continue;
            Log::Info(Object().name);
            Log::Info(match->Object().name);
            return match;
        }
        return nullptr;
    }

    /// The first food that carries the tag.
    SceneObject* SearchWithTag(std::string_view tag, float radius);

private:
    std::span<const Ref<Collider>> Overlap(Layer layer, float radius);

    std::array<Ref<Collider>, 10> _ColliderCache;
};

}  // namespace Orvane
