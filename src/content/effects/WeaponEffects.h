#pragma once

#include "engine/core/SceneObject.h"

/// Each adds a child to `parent` and returns it. It plays whenever it becomes active, is about `size` across
/// (times the parent's scale), and is golden until the non-white keys of its gradients are recoloured.
namespace Content {

enum class Firing { Once, WhileActive };

/// Points along +z.
Engine::SceneObject& AddMuzzleFlash(Engine::SceneObject& parent, float size, Firing firing);

/// A glowing ball that leaves sparkles along its way.
Engine::SceneObject& AddProjectileGlow(Engine::SceneObject& parent, float size);

/// Over within 0.6 s.
Engine::SceneObject& AddProjectileImpact(Engine::SceneObject& parent, float size);

}  // namespace Content
