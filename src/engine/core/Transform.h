#pragma once

#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine {

/// A place in a hierarchy and a pose: the spatial half of a `SceneObject`.
/// "Local" is relative to the parent; all else is in world space.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Resolved().matrix[3]; }
    Quat Rotation() const { return Resolved().rotation; }
    const Mat4& Matrix() const { return Resolved().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// The product of the scales from the root down; exact unless a non-uniform scale is rotated.
    Vec3 Scale() const { return Resolved().scale; }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    void LookAt(Vec3 point);

    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

protected:
    Transform() = default;
    ~Transform() = default;

    /// Moves this transform to the end of another's children, keeping its local pose.
    void Attach(Transform* parent);
    void SetScale(Vec3 scale);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

private:
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = NoRotation;
        Vec3 scale = UnitScale;
    };

    const WorldPose& Resolved() const {
        if (_stale) Resolve();
        return _world;
    }
    void Resolve() const;
    void Invalidate();

    Vec3 _localPosition = Origin;
    Quat _localRotation = NoRotation;
    Vec3 _localScale = UnitScale;
    mutable WorldPose _world;
    mutable bool _stale = true;
};

}  // namespace Engine
