#pragma once

#include "content/weapons/WeaponKit.h"
#include "game/weapons/Bow.h"

/// Each adds a weapon, inactive, below `view`: an object that stands and looks as the resting camera does.
namespace Content::Weapons {

/// What a weapon draws on the screen lies beneath every menu.
inline constexpr int WeaponCanvasOrder = -10;

Orvane::Bow& AddBow(SceneObject& view);
Orvane::Weapon& AddPistol(SceneObject& view);
Orvane::Weapon& AddGrenadeLauncher(SceneObject& view);
Orvane::Weapon& AddRifle(SceneObject& view);
Orvane::Weapon& AddSniperGun(SceneObject& view);

}  // namespace Content::Weapons
