#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Content {

/// A blaze about 3 wide and 4 high with its smoke, standing on `parent`'s origin and scaling with it.
/// Stopping the system that is returned puts all of it out.
Engine::ParticleSystem& AddLargeFire(Engine::SceneObject& parent);

}  // namespace Content
