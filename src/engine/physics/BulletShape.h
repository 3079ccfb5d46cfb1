#pragma once

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/Volume.h"

namespace Engine {

/// A volume's form as Bullet knows it, held in place so that resizing allocates nothing.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume) { Resize(volume); }

    void Resize(const Volume& volume);

    /// Valid until the next resize.
    btConvexShape& Get();

    /// The radius of the largest sphere that fits inside; always above 0.
    float InnerRadius() const { return _innerRadius; }

private:
    std::variant<btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ, btBoxShape> _shape{
        std::in_place_type<btSphereShape>, 1.0f};
    float _innerRadius = 1;
};

}  // namespace Engine
