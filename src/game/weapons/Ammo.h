#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "game/weapons/Projectile.h"

namespace Orvane {

/// The pistol's bullet and the grenade. It hits a person whatever that person feels.
class Ammo : public Projectile {
public:
    bool isExplosiveAmmo = false;
    float explosiveRange = 0;  ///< In metres from the blast: who stands within feels it.
    PerFeeling<Color> arrowColors;

    /// Gives the particles of this object's `ProjectileEffects` the feeling's colour; white stays white.
    void ChangeColor();

protected:
    void OnContact(Collider& other) override;

private:
    /// Hits the people in range but `spared`; false when there is nobody in range at all.
    bool Explode(const People* spared);

    std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace Orvane
