#pragma once

#include "engine/core/Component.h"
#include "engine/physics/BodyPose.h"

namespace Engine {

/// Hands its object to the simulation. It needs one collider on the same object, whose centre is its centre
/// of mass. However fast it flies, it passes through nothing solid.
class RigidBody final : public Component {
public:
    float mass = 1;  ///< Above 0.
    bool useGravity = true;
    float bounciness = 0;      ///< The share of its speed that it keeps in a head-on bounce, 0 to 1.
    float friction = 0.6f;     ///< The coefficient of friction, from 0, which slides freely.
    float drag = 0;            ///< The rate at which it loses speed, per second.
    float angularDrag = 0.5f;  ///< The rate at which it loses spin, per second.

    /// While kinematic, a projectile is not there at all: it touches nothing and no query finds it.
    bool isProjectile = false;

    /// Points the z axis along the flight. The first contact that is not ignored switches this off.
    bool facesVelocity = false;

    /// A kinematic body goes where its object is put. It enters triggers and stops dynamic bodies, but has no
    /// velocity and takes no forces.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    /// Acts for one fixed step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);

    /// A force away from `center` that fades to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 center, float radius);

    /// In units per second, counting the forces added since the last step.
    Vec3 Velocity() const { return _velocity; }

private:
    friend class ColliderProxy;

    BodyPose _pose;
    Vec3 _velocity{0};
    Vec3 _spin{0};  ///< Radians per second about each world axis.
    bool _kinematic = false;
};

}  // namespace Engine
