/*
 * Forwards draws to the current world's `random`, so callers share one source without handling the
 * world.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace Engine::Random {

int Int(int min, int max) {
    return World::Current().random.Int(min, max);
}

float Float(float min, float max) {
    return World::Current().random.Float(min, max);
}

Vec2 InUnitCircle() {
    return World::Current().random.InUnitCircle();
}

}  // namespace Engine::Random
