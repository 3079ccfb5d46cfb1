#pragma once

#include "game/weapons/Firearm.h"

namespace Orvane {

/// The pistol and the grenade launcher: one shot for each tap.
class Gun : public Firearm {
public:
    Template shootingFX;  ///< The projectile, an `Ammo`.
    float animDuration = 0.25f;
    int vibrato = 10;
    float elasticity = 1;
    Ease curve = Ease::InOutSine;

    void Shoot();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShootAnim();
    void ShootFx();
};

}  // namespace Orvane
