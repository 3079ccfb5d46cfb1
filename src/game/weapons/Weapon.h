#pragma once

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/core/ArrowType.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Base of what the player can hold. Only the weapon in hand is active, so only its gesture callback runs.
class Weapon : public OVBehaviour {
public:
    ArrowType arrowType = ArrowType::Default;  ///< A firearm does not fire while this is `Default`.
    Ref<Image> icon;                           ///< Shows the ammunition; optional.

    virtual void InstantiateAmmo(const Template& /*ammo*/) {}
    virtual void ResetWeapon() {}
    virtual void UpdateMats(ArrowType /*type*/) {}
    virtual void specialButton() {}

protected:
    void OnStart() override;
};

}  // namespace Orvane
