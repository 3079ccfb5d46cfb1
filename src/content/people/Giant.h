#pragma once

#include "engine/animation/Animator.h"
#include "game/people/AppearanceArmature.h"

namespace Content {

/// What a `GiantAnim` is wired to.
struct Giant {
    Engine::Animator& animator;  ///< Its "ActionIndex" is 0 for idle, 2 for crying and 3 for raging.
    Orvane::AppearanceArmature& armature;
};

/// Builds an ogre under `root`, `size` times as tall as a person, who faces +z with its feet at the origin.
/// What is put under its head grows with it. It has no collider.
Giant BuildGiant(Engine::SceneObject& root, float size = 4);

}  // namespace Content
