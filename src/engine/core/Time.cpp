/*
 * Forwards to the clock of the current world, so each call throws std::logic_error when no world
 * is running.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine::Time {

double Now() {
    return World::Current().clock.now;
}

float Delta() {
    return World::Current().clock.delta;
}

double RealNow() {
    return World::Current().clock.realNow;
}

float RealDelta() {
    return World::Current().clock.realDelta;
}

float Scale() {
    return World::Current().clock.scale;
}

void SetScale(float scale) {
    World::Current().clock.scale = std::max(scale, 0.0f);
}

long long Frame() {
    return World::Current().clock.frame;
}

float FixedStepFraction() {
    const Clock& clock = World::Current().clock;
    // Subtracted as doubles before narrowing, so a long run costs no precision; 0.01 s past the
    // last step gives 0.5.
    return static_cast<float>(clock.now - clock.simulatedUntil) / FixedStep;
}

}  // namespace Engine::Time
