#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Gestures.h"
#include "game/weapons/Weapon.h"

namespace Orvane {

/// A drag draws the bow and its end releases it. The shooting clip then calls `Shoot` and, later,
/// `PlayerCanShoot`.
class Bow : public Weapon {
public:
    static constexpr ParameterId TriggerShoot = Animator::Hash("Shoot");
    static constexpr ParameterId TriggerStretch = Animator::Hash("Stretch");

    Ref<SceneObject> arrowSpawn;  ///< The parent of the nocked arrow.
    bool canShoot = true;
    Ref<SceneObject> currentSkin;
    int arrowSkin = 0;  ///< Read by each new arrow.

    Ref<SceneObject> _shootDirection;  ///< Arrows leave along its forward axis.
    float _shootForce = 0;             ///< An impulse.
    std::vector<Ref<SceneObject>> _skinsBow;

    void InstantiateAmmo(const Template& arrow) override;
    void ResetWeapon() override;
    void ResetAnimation();
    void ChangeSkin(int index);

    void Stretches();
    void ArrowShot();
    void Shoot();
    void PlayerCanShoot();

    /// The arrow that the next release fires, or null.
    SceneObject* NockedArrow() const { return _nocked.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPan(const PanRecognizer& pan);
    void Nock();

    Ref<Animator> _anim;
    Template _currentArrow;
    Ref<SceneObject> _nocked;
};

}  // namespace Orvane
