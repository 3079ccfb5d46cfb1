/*
 * Holds what drag-controlled guns have in common: pan updates reach the subclass only while the
 * gun is enabled, loading stores the bullet's template and tints the model, and each bullet is
 * created from that template at a fixed scale.
 */
#include "game/weapons/LongGun.h"

#include "engine/tween/Tweens.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

constexpr float RecolorSeconds = 0.2f;

}  // namespace

void LongGun::OnEnable() {
    // A gun just taken out has to wait for one cooldown before it is ready.
    StartCooldown();
    PLAYER->PlayerPan().onStateUpdated.Add(*this, [this](const PanRecognizer& pan) { OnPan(pan); });
}

// Put away in mid-drag, the gun would never hear the finger lift.
void LongGun::OnDisable() {
    PLAYER->PlayerPan().onStateUpdated.Remove(*this);
    shootingFX->SetActive(false);
}

void LongGun::InstantiateAmmo(const Template& ammo) {
    _currentAmmo = ammo;
    // Needs at least one ammunition in the player's list, as at throws on an empty one.
    UpdateMats(PLAYER->unlockManager->SortedAmmos().at(0)->arrowType);
    ResetWeapon();
}

void LongGun::ResetWeapon() {
    _ammoSpawner->DestroyChildren();
}

void LongGun::UpdateMats(ArrowType type) {
    const ArrowPtr ammo = PLAYER->unlockManager->GetConcreteAmmo(type);
    // A type with no ammunition behind it leaves the colours as they are.
    if (!ammo) return;
    for (std::size_t k = 0; k < _materials.size(); ++k) {
        // Stops the last tint, so that two tweens don't write to the same material.
        Tweens::Kill(*_materials[k]);
        // Colours are matched by position, so rifleMats needs an entry for each material; at
        // throws if it is shorter.
        Tweens::Tint(*_materials[k], ammo->rifleMats.at(k), RecolorSeconds);
    }
}

SceneObject& LongGun::ChamberBullet(Vec3 aim) const {
    SceneObject& bullet = Chamber(_currentAmmo, aim);
    bullet.SetLocalScale(BulletScale);
    return bullet;
}

}  // namespace Orvane
