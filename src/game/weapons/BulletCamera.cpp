/*
 * Makes the camera chase a bullet, then glide home. Construction stores the camera's local pose,
 * Follow is meant to run once a frame while the bullet exists, and Return tweens back to the
 * stored pose. Follow doesn't check the bullet itself, so ask Projectile first.
 */
#include "game/weapons/BulletCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/tween/Tweens.h"

namespace Orvane {
namespace {

constexpr float SpinDegreesPerSecond = 2500;
constexpr float ReturnSeconds = 0.3f;

}  // namespace

BulletCamera::BulletCamera(SceneObject& camera, SceneObject& bullet, Vec3 target)
    : _camera(camera),
      projectile(bullet),
      childtoTurn(bullet.Child(0)),
      projectileStartPos(bullet.Position()),
      moveDistance(SquaredDistance(bullet.Position(), target)),
      localPos(camera.LocalPosition()),
      localRot(camera.LocalRotation()) {
    // The initialisers have already read the camera's own pose; read after this move, it would
    // send Return to the wrong place.
    camera.SetPosition(projectileStartPos + startLocalPos);
}

void BulletCamera::Follow() const {
    const Vec3 spin = Axis::Forward * SpinDegreesPerSecond * Time::Delta();
    childtoTurn->SetRotation(Euler(ToEuler(childtoTurn->Rotation()) + spin));

    const Vec3 bullet = projectile->Position();
    // Both distances are squared, so progress lags at first: halfway to the target it is 0.25,
    // which puts the z offset at 2 - 0.25 * 7 = 0.25. A target at the start point gives 0 instead
    // of a division by zero.
    const float progress =
        moveDistance > 0 ? Clamp01(SquaredDistance(projectileStartPos, bullet) / moveDistance) : 0;
    _camera->SetPosition(bullet + Lerp(startLocalPos, endLocalPos, progress));
    _camera->LookAt(bullet);
}

void BulletCamera::Return() const {
    if (!_camera) return;
    Tweens::LocalMove(*_camera, localPos, ReturnSeconds);
    Tweens::LocalRotate(*_camera, localRot, ReturnSeconds);
}

}  // namespace Orvane
