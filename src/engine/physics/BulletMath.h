/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/Volume.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform PoseOf(const Volume& volume) {
    const Quat& rotation = volume.rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(volume.center));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    // `Quat` takes w first and Bullet takes it last. Swapped orders would still compile, but give
    // another rotation.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Engine
