#pragma once

#include "content/weapons/WeaponKit.h"
#include "engine/render/Camera.h"
#include "game/weapons/Bow.h"

/// Each adds a weapon, inactive, below `view`: an object that stands and looks as the resting camera does.
/// The weapon keeps its place in the picture of `camera` on a screen of any shape.
namespace Content::Weapons {

/// What a weapon draws on the screen lies beneath every menu.
inline constexpr int WeaponCanvasOrder = -10;

Orvane::Bow& AddBow(SceneObject& view, Camera& camera);
Orvane::Weapon& AddPistol(SceneObject& view, Camera& camera);
Orvane::Weapon& AddGrenadeLauncher(SceneObject& view, Camera& camera);
Orvane::Weapon& AddRifle(SceneObject& view, Camera& camera);
Orvane::Weapon& AddSniperGun(SceneObject& view, Camera& camera);

}  // namespace Content::Weapons
