#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace App {

FramePacer::FramePacer(int framesPerSecond) {
    if (framesPerSecond > 0) _period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
}

float FramePacer::BeginFrame() {
    const Clock::time_point previous = std::exchange(_frameBegan, Clock::now());
    return std::chrono::duration<float>(_frameBegan - previous).count();
}

// Counted from the last due time, so that oversleeping does not add up; after a slow frame, nothing is owed.
void FramePacer::SleepUntilNextFrame() {
    _due = std::max(_due + _period, Clock::now());
    std::this_thread::sleep_until(_due);
}

}  // namespace App
