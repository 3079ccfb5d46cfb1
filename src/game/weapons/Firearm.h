#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/tween/Ease.h"
#include "game/weapons/Weapon.h"

namespace Orvane {

/// What the guns, the rifle and the sniper gun share: a cooldown, recoil, and projectiles sent at a point.
class Firearm : public Weapon {
public:
    static constexpr float DefaultForce = 500;

    Ref<SceneObject> meshTransform;  ///< The model that recoils.
    Ref<SceneObject> shootPosition;
    Vec3 shootRotation = Origin;  ///< The recoil, in degrees.
    float speed = DefaultForce;   ///< A force, acting for one physics step.
    float cooldown = 1;           ///< Game seconds between shots.
    std::optional<RayHit> hit;    ///< What the last aiming ray met.

protected:
    static constexpr float Range = 100;  ///< In metres: how far the aiming ray looks.

    /// The kick of `meshTransform` by `shootRotation`, as in `Tweens::PunchRotation`.
    struct Recoil {
        float seconds = 0.25f;  ///< Game seconds to settle back.
        int vibrato = 10;       ///< Swings a second.
        float elasticity = 1;   ///< From 0 to 1: how far the backswings pass the start.
        Ease curve = Ease::OutQuad;
    };

    bool IsCoolingDown() const;
    void StartCooldown();
    void Kick(const Recoil& recoil) const;

    /// Casts through the crosshair into `hit`, and returns the point to shoot at.
    Vec3 AimThroughCrosshair();

    /// The point to shoot at after a miss: far along the ray's direction, from the world's origin.
    static Vec3 FarPoint(const Ray& ray);

    /// A copy at the muzzle, turned toward `aim` and not yet moving. It lives for two seconds.
    SceneObject& Chamber(const Template& projectile, Vec3 aim) const;
    void Propel(SceneObject& projectile) const;

private:
    double _lastShoot = 0;
};

}  // namespace Orvane
