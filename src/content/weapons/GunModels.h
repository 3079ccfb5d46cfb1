#pragma once

#include <vector>

#include "content/weapons/WeaponKit.h"
#include "game/core/ArrowType.h"

/// Each gun is added with its handle at the origin, and its opening marked by a child called "Muzzle".
namespace Content::Weapons {

void AddPistolModel(SceneObject& parent);
void AddLauncherModel(SceneObject& parent);

/// These return the materials that take the ammunition's colours.
std::vector<MaterialPtr> AddRifleModel(SceneObject& parent);
std::vector<MaterialPtr> AddSniperModel(SceneObject& parent);

/// One colour for each of those materials.
std::vector<Color> PaintOf(Orvane::ArrowType feeling);

}  // namespace Content::Weapons
