#pragma once

#include <vector>

#include "engine/input/Gestures.h"
#include "engine/render/Material.h"
#include "game/weapons/Firearm.h"

namespace Orvane {

/// What the rifle and the sniper gun share: they follow the drag, fire the catalogue's bullets and take
/// their colours.
class LongGun : public Firearm {
public:
    /// Given to every bullet, whatever its template's scale.
    static constexpr float BulletScale = 60;

    Ref<SceneObject> shootingFX;  ///< The muzzle effect.
    Ref<SceneObject> _ammoSpawner;
    std::vector<MaterialPtr> _materials;

    /// Takes the first ammunition's colours, whatever it loads; the bar follows up with `UpdateMats`.
    void InstantiateAmmo(const Template& ammo) override;
    void ResetWeapon() override;
    void UpdateMats(ArrowType type) override;

    /// The bullet that the next shot copies.
    const Template& CurrentAmmo() const { return _currentAmmo; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPan(const PanRecognizer& pan) = 0;

    bool IsReady() const { return !IsCoolingDown() && arrowType != ArrowType::Default; }
    SceneObject& ChamberBullet(Vec3 aim) const;

private:
    Template _currentAmmo;
};

}  // namespace Orvane
