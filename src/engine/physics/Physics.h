#pragma once

#include <optional>
#include <span>

#include "engine/core/Layer.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"

namespace Engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point = Origin;
    Vec3 normal = Origin;
    float distance = 0;
};

/// Queries see the scene as it is at the call, triggers included, and skip what awaits destruction.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The nearest hit within a finite distance. A collider that the ray starts in is not hit.
std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask layers = DefaultRayLayers);

/// Writes the colliders that reach into the sphere, oldest first and as many as fit, and returns their
/// number.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> out, LayerMask layers);

/// The two pass through each other, unreported, for as long as they exist.
void IgnoreCollision(Collider& a, Collider& b);

}  // namespace Physics
}  // namespace Engine
