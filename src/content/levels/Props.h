#pragma once

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Content {

// What a level brings onto its decor. Each is built on `root`, standing on its origin and seen from -z.

/// A night club whose doors the police scenario opens. The origin is the doorstep, where the crowd runs.
void BuildGuardedDoor(Engine::SceneObject& root);

/// An arch of flowers, and before it the ring that the marriage scenario takes away.
void BuildWedding(Engine::SceneObject& root);

/// Crates on fire; stopping the system that is returned puts them out.
Engine::ParticleSystem& BuildBurningPile(Engine::SceneObject& root);

void BuildBarbecue(Engine::SceneObject& root);

}  // namespace Content
