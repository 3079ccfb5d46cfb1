#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

/// Draws the running world at `Screen::Size()`: the cameras that have a target, the main camera, the overlay.
/// An OpenGL ES 3.0 context (a window's, or an `OffscreenContext`) must be current throughout its life; the
/// window needs no samples of its own, and a depth buffer of 24 bits when `samples` is 1. It may outlive a
/// world and serve the next.
class FramePainter {
public:
    /// `samples` for each pixel: 1 is without antialiasing, and more than the device has means all it has.
    explicit FramePainter(int samples);
    ~FramePainter();

    /// Into the context's own framebuffer; the caller swaps.
    void DrawToWindow();

    /// The same picture, opaque.
    Bitmap DrawToBitmap();

private:
    struct Passes;

    std::unique_ptr<Passes> _passes;
};

}  // namespace Engine
