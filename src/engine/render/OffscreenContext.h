#pragma once

#include <memory>

namespace Engine {

/// An OpenGL ES 3.0 context that needs no display, current from its construction to its destruction.
/// For runs without a window. Throws `std::runtime_error` when there is no driver.
class OffscreenContext {
public:
    /// The size of its own framebuffer, which only `FramePainter::DrawToWindow` uses; a `FramePainter`
    /// without samples draws there with its depth buffer.
    explicit OffscreenContext(int width = 1, int height = 1, bool withDepth = true);
    ~OffscreenContext();

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
