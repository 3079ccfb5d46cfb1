/*
 * Runs the scoped shot from raising the scope to bringing the camera back. The special button
 * raises the gun and slows the aim, and the end of a pan fires. When a person is found in the line
 * of fire, the bullet is moved by a tween while the flight camera follows it; other shots are
 * propelled at once. While a flight lasts no further shot starts, and its end gives back the time
 * scale, the aim and the camera.
 */
#include "game/weapons/SniperGun.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "game/core/Cam.h"
#include "game/core/Layers.h"
#include "game/core/Sounds.h"
#include "game/menus/MenuGame.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

constexpr Vec3 ScopePosition{0, 3.15f, -0.59f};
constexpr Vec3 ScopeAngles{-10.2f, 180, 0};
constexpr float PoseSeconds = 0.2f;

constexpr Vec2 ViewCenter{0.5f, 0.5f};
constexpr float ScopedAimSpeed = 0.5f;
constexpr float SlowMotionScale = 0.1f;
constexpr float FlightSeconds = 0.25f;

/// The flight ends just inside the person, so that the contact is certain.
constexpr float Penetration = 0.1f;

void MoveInto(SceneObject& gun, Vec3 position, Vec3 angles) {
    // Running tweens are stopped first, so that an earlier move cannot pull the gun away from the
    // new pose.
    Tweens::Kill(gun);
    Tweens::LocalMove(gun, position, PoseSeconds);
    Tweens::LocalRotate(gun, Euler(angles), PoseSeconds);
}

void ShowScopeButton(bool shown) {
    OVBehaviour::GAME->menuGame->bSniper->Object().SetActive(shown);
}

void ShowCrosshair(bool shown) {
    OVBehaviour::GAME->menuGame->iTarget->SetActive(shown);
}

}  // namespace

void SniperGun::OnPan(const PanRecognizer& pan) {
    if (pan.State() != GestureState::Ended || !GAME->IsPlaying() || !isSniping) return;
    shootingFX->SetActive(false);
    Shoot();
}

// A level replaced in mid-flight takes the bullet and its tween with it.
void SniperGun::OnUpdate() {
    if (_flight && !_flight->Projectile()) EndSlowMotion();
}

void SniperGun::OnDisable() {
    LongGun::OnDisable();
    if (isQuitting) return;
    // Without this, the slow motion, the hidden menu and the locked aim would outlast the disabled
    // gun.
    if (_flight) EndSlowMotion();
    LeaveScope();
}

void SniperGun::specialButton() {
    ShowScopeButton(false);
    MoveInto(Object(), ScopePosition, ScopeAngles);
    isSniping = true;
    ShowCrosshair(false);
    PLAYER->speedRot = ScopedAimSpeed;
}

// Resets only the flag and the aim speed; the pose, the crosshair and the button are left to the
// callers.
void SniperGun::LeaveScope() {
    isSniping = false;
    PLAYER->speedRot = 1;
}

void SniperGun::ResetWeapon() {
    LeaveScope();
    ShowCrosshair(true);
    Tweens::Kill(Object());
    Object().SetLocalPosition(HipPosition);
    Object().SetLocalRotation(Euler(HipAngles));
    LongGun::ResetWeapon();
}

void SniperGun::UpdateMats(ArrowType type) {
    LongGun::UpdateMats(type);
    if (!GAME->IsPlaying() || !isSniping) return;
    LeaveScope();
    ShowScopeButton(true);
    ShowCrosshair(true);
}

void SniperGun::Shoot() {
    if (!IsReady() || _flight) return;
    StartCooldown();
    ShootAnim();
    ShootFx();
    MoveInto(Object(), HipPosition, HipAngles);
}

void SniperGun::ShootAnim() {
    Sounds::Play("ShootPistol");
    Kick({});
}

void SniperGun::ShootFx() {
    const Ray sight = shootCam->ViewportPointToRay(ViewCenter);
    hit = Physics::Raycast(sight, Range);
    // When the scope's ray hits nothing, the bullet is aimed at the far point of the main camera's
    // centre instead.
    SceneObject& bullet =
        ChamberBullet(hit ? hit->point : FarPoint(CAM->ovCamera->ViewportPointToRay(ViewCenter)));

    if (hit && hit->collider->Object().layer == Layers::Actors) {
        return cameraSlowMo(bullet, hit->point + sight.direction * Penetration);
    }
    if (!hit) {
        // The bullet's own line is not the scope's ray, so it is tested separately for a person it
        // may still meet.
        const auto onTheWay =
            Physics::Raycast({bullet.Position(), bullet.Forward()}, Range, LayerMask::Only(Layers::Actors));
        if (onTheWay) return cameraSlowMo(bullet, onTheWay->point);
    }
    Propel(bullet);
    ShowScopeButton(true);
    LeaveScope();
}

void SniperGun::cameraSlowMo(SceneObject& projectile, Vec3 target) {
    projectile.Get<RigidBody>().SetKinematic(true);
    GAME->menuGame->Object().SetActive(false);
    PLAYER->canMove = false;
    Time::SetScale(SlowMotionScale);
    // The flight has to exist before the tween starts, because each tween update dereferences it.
    _flight.emplace(CAM->ovCamera->Object(), projectile, target);
    Tweens::Move(projectile, target, FlightSeconds)
        .Eased(Ease::Linear)
        .OnUpdate([this] { _flight->Follow(); })
        .OnComplete([this] { EndSlowMotion(); });
}

void SniperGun::EndSlowMotion() {
    // Call this only while `_flight` holds a value, since it is dereferenced unchecked.
    const BulletCamera flight = *std::exchange(_flight, std::nullopt);
    if (SceneObject* bullet = flight.Projectile()) {
        // Killing the tween keeps its completion from calling this method again after `_flight`
        // has been emptied.
        Tweens::Kill(*bullet);
        bullet->Get<RigidBody>().SetKinematic(false);
        Propel(*bullet);
    }
    ShowScopeButton(true);
    LeaveScope();
    ShowCrosshair(true);
    flight.Return();
    PLAYER->canMove = true;
    Time::SetScale(1);
    // A flight can also end because the level was replaced or the gun disabled, so the menu
    // returns only during play.
    if (GAME->IsPlaying()) GAME->menuGame->Display();
}

}  // namespace Orvane
