#pragma once

#include "engine/math/Vector.h"

/// The running world's seeded draws; ranges include both ends. What only decorates a run, or depends on
/// whether it is drawn, keeps a `RandomSource` of its own.
namespace Engine::Random {

int Int(int min, int max);
float Float(float min = 0, float max = 1);
Vec2 InUnitCircle();

}  // namespace Engine::Random
