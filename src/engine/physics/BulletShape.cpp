/*
 * Chooses Bullet's shape for a volume: a box without a radius, otherwise a capsule along the
 * core's first axis above 0, or a sphere if there is none.
 */
#include "engine/physics/BulletShape.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

/// A shape scaled to nothing would have no inertia and no contact normal.
constexpr float SmallestExtent = 0.005f;

}  // namespace

void BulletShape::Resize(const Volume& volume) {
    const Vec3 core = volume.halfCore;
    if (volume.radius <= 0) {
        const Vec3 halfSize = glm::max(core, SmallestExtent);
        _innerRadius = std::min({halfSize.x, halfSize.y, halfSize.z});
        _shape.emplace<btBoxShape>(ToBullet(halfSize));
        return;
    }

    _innerRadius = std::max(volume.radius, SmallestExtent);
    if (core.x > 0) {
        // Bullet measures a capsule between the centres of its caps: a half core of 0.5 with
        // radius 0.5 gives height 1, and 2 from tip to tip.
        _shape.emplace<btCapsuleShapeX>(_innerRadius, 2 * core.x);
    } else if (core.y > 0) {
        _shape.emplace<btCapsuleShape>(_innerRadius, 2 * core.y);
    } else if (core.z > 0) {
        _shape.emplace<btCapsuleShapeZ>(_innerRadius, 2 * core.z);
    } else {
        _shape.emplace<btSphereShape>(_innerRadius);
    }
}

btConvexShape& BulletShape::Get() {
    return std::visit([](btConvexShape& shape) -> btConvexShape& { return shape; }, _shape);
}

}  // namespace Engine
