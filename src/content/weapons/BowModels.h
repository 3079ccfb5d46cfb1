#pragma once

#include "content/weapons/WeaponKit.h"

namespace Content::Weapons {

/// The middle of the string. The grip is at the origin, the limbs run along y, and the arrow lies on its
/// left.
inline constexpr Vec3 RestingNock{-0.03f, 0, -0.165f};

/// A whole bow, whose string follows `nock`, a child of `parent`.
SceneObject& AddBowSkin(SceneObject& parent, int skin, SceneObject& nock);

}  // namespace Content::Weapons
