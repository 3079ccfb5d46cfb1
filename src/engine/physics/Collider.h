#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/physics/Volume.h"

namespace Engine {

/// A shape that follows its object's pose, scale and layer. Sizes are in the object's own units.
/// Without a `RigidBody` on the same object it is scenery: it may be moved, but nothing pushes it.
class Collider : public Component {
public:
    Vec3 center = Origin;

    /// A trigger stops nothing, and reports the bodies that enter it. Re-activating or moving one that has
    /// no body makes whatever is in it enter anew.
    bool isTrigger = false;

    /// Two colliders meet only if each has the other's layer here. Queries pay it no heed.
    LayerMask collidesWith = LayerMask::All();

    Volume WorldVolume() const;

    /// Behind `Physics::IgnoreCollision`: it is enough that one of a pair ignores the other.
    void Ignore(const Collider& other);
    bool Ignores(const Collider& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The core and the radius at a scale without negative axes.
    virtual Volume Sized(Vec3 scale) const = 0;

    std::vector<Ref<const Collider>> _ignored;
};

/// Grows with the largest axis of the scale.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }

    /// A negative radius counts as 0.
    void SetRadius(float radius) { _radius = glm::max(radius, 0.0f); }

private:
    Volume Sized(Vec3 scale) const override;

    float _radius;
};

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;      ///< From tip to tip.
    Vec3 axis = Axis::Up;  ///< One of the three in `Axis`.

private:
    Volume Sized(Vec3 scale) const override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

private:
    Volume Sized(Vec3 scale) const override;
};

}  // namespace Engine
