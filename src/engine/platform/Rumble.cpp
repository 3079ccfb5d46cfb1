/*
 * Passes vibration requests on to whoever listens to the event, with the strength limited: 1.5 is
 * raised as 1.
 */
#include "engine/platform/Rumble.h"

#include <algorithm>

#include "engine/platform/PerRun.h"

namespace Engine {
namespace {

// A type of its own keeps this event apart from others with the same parameters in `PerRun`.
struct RumbleRequests : Event<float, float> {};

}  // namespace

void Rumble(float strength, float seconds) {
    OnRumble().Raise(std::clamp(strength, 0.0f, 1.0f), seconds);
}

Event<float, float>& OnRumble() {
    return PerRun<RumbleRequests>();
}

}  // namespace Engine
