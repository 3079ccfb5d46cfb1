/*
 * Tells the system time until `Set` stores an instant, which `Now` then returns unchanged until
 * another is set.
 */
#include "engine/platform/WallClock.h"

#include <optional>

#include "engine/platform/PerRun.h"

namespace Engine::WallClock {
namespace {

struct Setting {
    std::optional<Instant> stoppedAt;
};

}  // namespace

Instant Now() {
    return PerRun<Setting>().stoppedAt.value_or(std::chrono::system_clock::now());
}

void Set(Instant instant) {
    PerRun<Setting>().stoppedAt = instant;
}

}  // namespace Engine::WallClock
