#pragma once

#include "engine/math/Matrix.h"

namespace Engine {

/// From where a picture is taken, and through what lens.
struct Viewpoint {
    Vec3 position = Origin;
    Quat rotation = NoRotation;
    Vec2 spread{1};  ///< Half the width and height of the picture at a distance of 1.
    float nearClip = 0.1f;
    float farClip = 1000;

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }

    /// From the world to clip space, where w is the distance ahead.
    Mat4 WorldToClip() const;
};

}  // namespace Engine
