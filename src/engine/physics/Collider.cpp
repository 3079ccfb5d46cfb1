/*
 * Turns a collider's own sizes into a volume in the world, and enters the collider in the physics
 * system while it is enabled. Each kind of collider supplies only its scaled core and radius; the
 * shared part adds centre and rotation.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {
namespace {

float Largest(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

}  // namespace

Volume Collider::WorldVolume() const {
    Volume volume = Sized(glm::abs(Object().Scale()));
    volume.center = Object().ToWorld(center);
    volume.rotation = Object().Rotation();
    return volume;
}

void Collider::Ignore(const Collider& other) {
    // References to colliders that are gone are dropped here, so that they do not pile up.
    std::erase_if(_ignored, [](const auto& ignored) { return !ignored; });
    if (!Ignores(other)) _ignored.emplace_back(other);
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(_ignored, [&other](const auto& ignored) { return ignored.Get() == &other; });
}

void Collider::OnEnable() {
    World::Current().Use<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() {
    World::Current().Use<PhysicsSystem>().Remove(*this);
}

Volume SphereCollider::Sized(Vec3 scale) const {
    return {.radius = _radius * Largest(scale)};
}

Volume CapsuleCollider::Sized(Vec3 scale) const {
    const float scaledRadius = radius * Largest(scale * (UnitScale - axis));
    const float halfHeight = height / 2 * glm::dot(scale, axis);
    // Height 2 and radius 0.5 leave a half core of 0.5. Scaled by 3 across the axis, the radius of
    // 1.5 exceeds the half height of 1, and a sphere remains.
    return {.halfCore = axis * std::max(halfHeight - scaledRadius, 0.0f), .radius = scaledRadius};
}

Volume BoxCollider::Sized(Vec3 scale) const {
    return {.halfCore = size * scale / 2.0f};
}

}  // namespace Engine
