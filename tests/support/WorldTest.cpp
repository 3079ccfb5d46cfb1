/*
 * Advances the world by frames of fixed length, so a test does not depend on the speed of the
 * machine, and turns logged errors into test failures.
 */
#include "support/WorldTest.h"

#include <cmath>

namespace Testing {

int FramesIn(float realSeconds) {
    // Rounds to the nearest frame, since a quotient just below 54 for 0.9 seconds would otherwise
    // lose one.
    return static_cast<int>(std::lround(realSeconds / FrameSeconds));
}

void ExpectNoErrors(const LogCapture& log) {
    // These failures do not stop the loop, so each error is reported.
    for (const std::string& error : log.errors) ADD_FAILURE() << "logged error: " << error;
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(FrameSeconds);
}

void WorldTest::RunFor(float realSeconds) {
    Step(FramesIn(realSeconds));
}

void WorldTest::TearDown() {
    ExpectNoErrors(log);
}

testing::AssertionResult IsNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance) {
    if (Engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

}  // namespace Testing
