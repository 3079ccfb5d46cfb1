#pragma once

#include "content/weapons/WeaponKit.h"
#include "game/core/ArrowType.h"

namespace Content::Weapons {

/// From the nock, at the origin, to the middle of the tip.
inline constexpr float ArrowLength = 0.52f;

/// The shaft and the fletching.
SceneObject& AddArrowSkin(SceneObject& parent, int skin, Orvane::ArrowType feeling);

/// The feeling's emoji on a ball of its colour; it faces whoever looks.
SceneObject& AddArrowTip(SceneObject& parent, Orvane::ArrowType feeling);

/// A finned shell at life size, centred on the origin.
SceneObject& AddBulletModel(SceneObject& parent, Orvane::ArrowType feeling);

}  // namespace Content::Weapons
