#pragma once

#include <functional>

#include "engine/core/SceneObject.h"

/// Small motions for a builder to give an object; they begin when it wakes.
namespace Content::Fx {

void OnWake(Engine::SceneObject& object, std::function<void(Engine::SceneObject&)> action);

/// Grows to its scale with an overshoot, from `fromShare` of it.
void PopIn(Engine::SceneObject& object, float seconds = 0.35f, float fromShare = 0);

/// Floats up by `height` and down again, for ever.
void Bob(Engine::SceneObject& object, float height, float secondsEachWay);

/// Turns about its own y axis, for ever.
void Spin(Engine::SceneObject& object, float secondsPerTurn);

void DestroyAfter(Engine::SceneObject& object, float seconds);

/// A new child that keeps the world's axes however its parent is turned, so that flames rise and signs stay
/// overhead whichever rotation an effect is spawned with.
Engine::SceneObject& AddUpright(Engine::SceneObject& parent);

}  // namespace Content::Fx
