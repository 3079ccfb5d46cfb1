#pragma once

#include <chrono>

/// The date and time in UTC.
namespace Engine::WallClock {

using Instant = std::chrono::system_clock::time_point;

Instant Now();

/// Stops the running world's clock at an instant, until it is set again.
void Set(Instant instant);

}  // namespace Engine::WallClock
