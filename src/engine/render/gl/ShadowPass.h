#pragma once

#include "engine/render/Environment.h"
#include "engine/render/ShadowCasters.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

/// Keeps the shadow map: the scene's depth as the sun sees it. What stands still is drawn once into a map of
/// its own; each frame copies from that the area that moving things last covered, and draws those again.
class ShadowPass {
public:
    static constexpr int MapSize = 1536;

    explicit ShadowPass(Device& device) : _device(device) {}

    /// Leaves the map bound to its texture unit.
    void Draw(const DrawQueue& queue, Vec3 toSun, const ShadowRange& range);

    /// To the map's coordinates and depth, each from 0 to 1.
    Mat4 WorldToShadow() const;

    /// The width of one texel in the world.
    float TexelSize() const { return _texelSize; }

private:
    struct DepthMap {
        TextureName depth;
        Framebuffer framebuffer;

        DepthMap();
    };

    /// Returns the part of clip space that the casters may cover.
    Bounds DrawCasters(const ShadowCasters::Items& casters, const DepthMap& map);
    void RestoreFromKept(const Bounds& area);

    Device& _device;
    ShadowCasters _casters;
    DepthMap _kept;
    DepthMap _current;
    Mat4 _worldToClip{0};
    float _texelSize = 0;
    Bounds _touched;  ///< Where `_current` differs from `_kept`, in clip space.
};

}  // namespace Engine::Gl
