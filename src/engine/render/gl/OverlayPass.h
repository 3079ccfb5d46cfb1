#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

/// Draws the interface over a finished picture.
class OverlayPass {
public:
    explicit OverlayPass(Device& device) : _device(device) {}

    /// Has the overlay filled and readies its textures. It precedes the frame's other passes.
    void Prepare();

    /// Into the bound framebuffer, which is `size` pixels large.
    void Draw(Vec2 size);

private:
    Device& _device;
    Overlay _overlay;
    GeometryBuffer _quads;
};

}  // namespace Engine::Gl
