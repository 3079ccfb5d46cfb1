/*
 * Answers ray and sphere queries by testing the current volume of each present collider that the
 * running world's physics system has a proxy for. Bullet tests a ray against a temporary shape
 * made from that volume, while a sphere needs only the volume's own distance function. Both kinds
 * of query share one walk over the proxies, which filters by presence and layer.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsSystem.h"

// Queries read the colliders themselves: Bullet's world is only as fresh as the last step.
namespace Engine::Physics {
namespace {

template <class Visit>
void ForEachCollider(LayerMask layers, Visit visit) {
    for (const auto& proxy : World::Current().Use<PhysicsSystem>().Proxies()) {
        // Presence has to be asked first: a retired proxy stays in the list until the next step,
        // and its source is null.
        if (proxy->IsPresent() && layers.Contains(proxy->Source()->Object().layer)) visit(*proxy->Source());
    }
}

std::optional<RayHit> Cast(Ray ray, float maxDistance, Collider& collider) {
    const Volume volume = collider.WorldVolume();
    // How far along the ray its closest point to the centre lies, given a direction of unit
    // length. A centre 5 ahead with a `maxDistance` of 3 gives 3, and one behind the origin gives
    // 0.
    const float nearest = glm::clamp(glm::dot(volume.center - ray.origin, ray.direction), 0.0f, maxDistance);
    // The radius of a sphere around the whole volume, for a cheap rejection before Bullet is
    // asked. A box with half sizes 1, 2 and 2 gives 3.
    const float outerRadius = glm::length(volume.halfCore) + volume.radius;
    if (Distance(ray.At(nearest), volume.center) >= outerRadius) return std::nullopt;
    if (volume.DistanceTo(ray.origin) <= 0) return std::nullopt;

    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(maxDistance)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    BulletShape shape(volume);
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, &shape.Get(), PoseOf(volume), result);
    if (!result.hasHit()) return std::nullopt;

    // Bullet reports the hit as a share of the cast: 0.25 of 8 units is a distance of 2.
    const float distance = result.m_closestHitFraction * maxDistance;
    return RayHit{collider, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance};
}

}  // namespace

std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    ForEachCollider(layers, [&](Collider& collider) {
        // Each hit shortens the ray for the colliders that follow, so a later hit cannot replace
        // it with one farther away.
        if (auto hit = Cast(ray, nearest ? nearest->distance : maxDistance, collider)) nearest = hit;
    });
    return nearest;
}

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> out, LayerMask layers) {
    std::size_t count = 0;
    ForEachCollider(layers, [&](Collider& collider) {
        // Once `out` is full, further colliders are passed over without measuring them, so the
        // count stays within its size.
        if (count < out.size() && collider.WorldVolume().DistanceTo(center) <= radius)
            out[count++] = collider;
    });
    return static_cast<int>(count);
}

void IgnoreCollision(Collider& a, Collider& b) {
    a.Ignore(b);
}

}  // namespace Engine::Physics
