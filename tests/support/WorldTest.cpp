#include "support/WorldTest.h"

#include <cmath>

namespace Testing {

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(FrameSeconds);
}

void WorldTest::RunFor(float realSeconds) {
    Step(static_cast<int>(std::lround(realSeconds / FrameSeconds)));
}

void WorldTest::TearDown() {
    for (const std::string& error : log.errors) ADD_FAILURE() << "logged error: " << error;
}

testing::AssertionResult IsNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance) {
    if (Engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

}  // namespace Testing
