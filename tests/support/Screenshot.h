#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "engine/render/FramePainter.h"
#include "engine/render/OffscreenContext.h"

namespace Testing {

/// Draws the running world without a display. It keeps its shaders, so it suits a test that draws often.
class Screenshots {
public:
    explicit Screenshots(int samples = 4) : _painter(samples) {}

    Engine::Bitmap Take() { return _painter.DrawToBitmap(); }

private:
    Engine::OffscreenContext _context;
    Engine::FramePainter _painter;
};

/// One antialiased picture of the running world; not while a `Screenshots` or a window exists.
Engine::Bitmap Screenshot();
void SaveScreenshot(const std::string& pngPath);

/// The colour at a point of the screen, in pixels with y up.
Engine::Color ColorAt(const Engine::Bitmap& picture, Engine::Vec2 point);

/// For `EXPECT_TRUE`: every channel is within `tolerance`.
testing::AssertionResult IsNear(Engine::Color actual, Engine::Color expected, float tolerance = 0.02f);

}  // namespace Testing
