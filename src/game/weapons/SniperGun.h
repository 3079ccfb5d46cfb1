#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "game/weapons/BulletCamera.h"
#include "game/weapons/LongGun.h"

namespace Orvane {

/// Aimed through the scope and fired by lifting the finger. A shot that will hit a person plays in slow
/// motion, with the camera behind the bullet.
class SniperGun : public LongGun {
public:
    /// The pose under its parent while the scope is down.
    static constexpr Vec3 HipPosition{0.3f, 2.7f, 0.5f};
    static constexpr Vec3 HipAngles{-10.2f, 178, 0};

    Ref<Camera> shootCam;  ///< The scope; shots follow its centre.
    bool isSniping = false;

    /// Raises the scope.
    void specialButton() override;
    void ResetWeapon() override;
    void UpdateMats(ArrowType type) override;

    void Shoot();

    /// Unlike `isSniping`, false while the camera chases a bullet.
    bool IsScopeUp() const { return isSniping && !_flight; }

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnPan(const PanRecognizer& pan) override;

private:
    void LeaveScope();
    void ShootAnim();
    void ShootFx();
    void cameraSlowMo(SceneObject& projectile, Vec3 target);
    void EndSlowMotion();

    std::optional<BulletCamera> _flight;
};

}  // namespace Orvane
