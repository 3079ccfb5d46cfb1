/*
 * Turns explosions into forces, forces into impulses and impulses into changes of the stored
 * velocity, so that the kinematic check is needed in one place only.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"

namespace Engine {

void RigidBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    // Without this, a body made dynamic again would resume its old motion.
    if (kinematic) _velocity = _spin = Vec3(0);
}

void RigidBody::AddForce(Vec3 force) {
    AddImpulse(force * Time::FixedStep);
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!_kinematic) _velocity += impulse / mass;
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
    const Vec3 away = Object().Get<Collider>().WorldVolume().center - center;
    // Falls off linearly: 3 units from the centre with a radius of 4 leaves 0.25. The test of the
    // radius avoids a division by zero.
    const float strength = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 0;
    AddForce(Normalized(away, Axis::Up) * force * strength);
}

}  // namespace Engine
