/*
 * Turns real frame times into game time and deals that out in fixed steps, one for each
 * `TakeFixedStep` that returns true.
 */
#include "engine/core/Clock.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

void Clock::BeginFrame(float realSeconds) {
    ++frame;
    realDelta = std::max(realSeconds, 0.0f);
    realNow += realDelta;
    // The cap comes before the scale: at scale 2, a frame can add twice `LongestStep`.
    delta = std::min(realDelta, Time::LongestStep) * scale;
    now += delta;
}

bool Clock::TakeFixedStep() {
    if (simulatedUntil + Time::FixedStep > now) return false;
    simulatedUntil += Time::FixedStep;
    return true;
}

}  // namespace Engine
