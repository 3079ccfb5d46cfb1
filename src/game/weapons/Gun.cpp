/*
 * Fires when a tap ends during play. A shot first passes the cooldown and ammunition checks, then
 * gives sound and recoil, and last sends off a projectile that takes the gun's current feeling.
 * The tap handler and the raised pan threshold last only while the gun is enabled.
 */
#include "game/weapons/Gun.h"

#include "engine/core/Log.h"
#include "game/core/Sounds.h"
#include "game/weapons/Ammo.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

/// Keeps the wobble of a tapping finger from turning the aim.
constexpr float PanThreshold = 0.2f;
constexpr float ShotVolume = 0.5f;

}  // namespace

void Gun::OnEnable() {
    PLAYER->PlayerPan().threshold = PanThreshold;
    PLAYER->PlayerTap().onStateUpdated.Add(*this, [this](const TapRecognizer& tap) {
        if (tap.State() == GestureState::Ended && GAME->IsPlaying()) Shoot();
    });
}

void Gun::OnDisable() {
    // The recognizer is the player's and outlives this gun's turn, so the next weapon would
    // otherwise inherit the raised threshold.
    PLAYER->PlayerPan().threshold = 0;
    PLAYER->PlayerTap().onStateUpdated.Remove(*this);
}

void Gun::Shoot() {
    if (IsCoolingDown()) return;
    // Comes before StartCooldown, so an empty click doesn't delay the next real shot.
    if (arrowType == ArrowType::Default) return Sounds::Play("EmptyWeapon");
    StartCooldown();
    ShootAnim();
    ShootFx();
}

void Gun::ShootAnim() {
    Sounds::Play(shootingFX.name == "BulletGrenade" ? "GrenadeLauncher" : "ShootPistol",
                 {.volume = ShotVolume});
    Kick({animDuration, vibrato, elasticity, curve});
}

void Gun::ShootFx() {
    // Aiming is done before the projectile exists, and it refreshes hit for the check below.
    SceneObject& projectile = Chamber(shootingFX, AimThroughCrosshair());
    if (!hit) Log::Info("yo");
    Propel(projectile);
    auto& ammo = projectile.Get<Ammo>();
    // Has to precede ChangeColor, which looks the colour up by this type.
    ammo.arrowType = arrowType;
    ammo.ChangeColor();
}

}  // namespace Orvane
