/*
 * Provides the steps from which a gun puts a shot together: check and start the cooldown, kick the
 * model, find the aim point, create the projectile and push it. Aiming also leaves its result in
 * hit, so later steps can tell a miss from a target. Creating and pushing are separate, which lets
 * the caller set up the projectile in between.
 */
#include "game/weapons/Firearm.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/menus/MenuGame.h"

namespace Orvane {
namespace {

constexpr float ProjectileSeconds = 2;
constexpr float FarDistance = 1000;

}  // namespace

bool Firearm::IsCoolingDown() const {
    // With a cooldown of 1, a shot at 5.0 blocks the next until 6.0, when the difference is no
    // longer below it.
    return Time::Now() - _lastShoot < cooldown;
}

void Firearm::StartCooldown() {
    _lastShoot = Time::Now();
}

void Firearm::Kick(const Recoil& recoil) const {
    // Ends a kick still under way, so the new one starts from the settled rotation and quick shots
    // don't add up to a lasting tilt.
    Tweens::Complete(*meshTransform);
    Tweens::PunchRotation(*meshTransform, shootRotation, recoil.seconds, recoil.vibrato, recoil.elasticity)
        .Eased(recoil.curve);
}

Vec3 Firearm::AimThroughCrosshair() {
    const Vec2 crosshair = GAME->menuGame->iTarget->Get<RectTransform>().ScreenPosition();
    const Ray ray = CAM->ovCamera->ScreenPointToRay(crosshair);
    hit = Physics::Raycast(ray, Range);
    return hit ? hit->point : FarPoint(ray);
}

Vec3 Firearm::FarPoint(const Ray& ray) {
    return ray.direction * FarDistance;
}

SceneObject& Firearm::Chamber(const Template& projectile, Vec3 aim) const {
    SceneObject& copy = Instantiate(projectile, shootPosition->Position(), NoRotation, &GAME->map->Object());
    copy.LookAt(aim);
    // Also removes a projectile that never touches anything.
    copy.DestroyAfter(ProjectileSeconds);
    return copy;
}

void Firearm::Propel(SceneObject& projectile) const {
    // Pushes along the projectile's own forward axis, so the turn made in Chamber sets the flight.
    projectile.Get<RigidBody>().AddForce(projectile.Forward() * speed);
}

}  // namespace Orvane
