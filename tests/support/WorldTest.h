#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace Testing {

inline constexpr float FrameSeconds = 1.0f / 60;

int FramesIn(float realSeconds);
void ExpectNoErrors(const LogCapture& log);

/// An empty world. A test that expects an error takes it out of `log.errors`; any left over fails it.
class WorldTest : public testing::Test {
protected:
    LogCapture log;
    Engine::World world;

    void Step(int frames = 1);
    void RunFor(float realSeconds);

    void TearDown() override;
};

/// For `EXPECT_TRUE`, with both points in the failure message.
testing::AssertionResult IsNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-3f);

}  // namespace Testing
