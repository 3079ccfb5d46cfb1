#pragma once

#include "engine/core/SceneObject.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

/// The scene camera's chase of one sniper bullet.
class BulletCamera {
public:
    /// Remembers where the camera belongs and puts it beside the bullet.
    BulletCamera(SceneObject& camera, SceneObject& bullet, Vec3 target);

    /// Null once the bullet is gone.
    SceneObject* Projectile() const { return projectile.Get(); }

    /// Spins the bullet, and lets the camera fall behind it as it nears the target.
    void Follow() const;

    /// Sends the camera back to where it belongs.
    void Return() const;

private:
    static constexpr Vec3 startLocalPos{-1.50561f, 0.00773f, 2};
    static constexpr Vec3 endLocalPos{-1.50561f, 0.00773f, -5};

    Ref<SceneObject> _camera;
    Ref<SceneObject> projectile;
    Ref<SceneObject> childtoTurn;
    Vec3 projectileStartPos;
    float moveDistance;  ///< Squared.
    Vec3 localPos;
    Quat localRot;
};

}  // namespace Orvane
