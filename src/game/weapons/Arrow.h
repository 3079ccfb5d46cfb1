#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/weapons/Projectile.h"

namespace Orvane {

/// The bow's arrow, and the bullet of the rifle and the sniper gun. It flies through a person who has its
/// feeling already.
class Arrow : public Projectile {
public:
    using ArrowType = Orvane::ArrowType;

    bool isBullet = false;  ///< Bullets have no skins.
    std::vector<Ref<SceneObject>> _skinsArrow;
    Ref<SceneObject> currentSkin;
    Ref<Collider> currentCol;

    void ChangeSkin(int index);

protected:
    void OnStart() override;
    void OnContact(Collider& other) override;
};

}  // namespace Orvane
