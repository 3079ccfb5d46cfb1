#pragma once

#include <chrono>

namespace App {

/// Measures frames and holds them to a rate by sleeping.
class FramePacer {
public:
    /// A rate of 0 is uncapped.
    explicit FramePacer(int framesPerSecond);

    /// The seconds since the previous frame began, any pause included.
    float BeginFrame();

    void SleepUntilNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration _period{0};
    Clock::time_point _frameBegan = Clock::now();
    Clock::time_point _due = _frameBegan;
};

}  // namespace App
