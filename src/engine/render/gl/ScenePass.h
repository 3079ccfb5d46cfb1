#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/Environment.h"
#include "engine/render/SkyDome.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

class ShadowPass;

struct SceneSetting {
    Lighting lighting;
    const Sky* sky = nullptr;  ///< Without one there is no haze, and the background is transparent.
    const ShadowPass* shadows = nullptr;
    const Texture* excluded = nullptr;  ///< What shows this texture is left out.
};

/// Draws one camera's picture: what is opaque from near to far, the sky, then the rest from far to near.
class ScenePass {
public:
    explicit ScenePass(Device& device) : _device(device) {}

    /// Leaves `target` resolved.
    void Draw(const DrawQueue& queue, const SceneSetting& setting, RenderTarget& target);

private:
    struct Entry {
        float order;
        const DrawQueue::Item* item;

        auto operator<=>(const Entry&) const = default;
    };

    void Sort(const DrawQueue& queue, const Texture* excluded);
    void DrawItem(const DrawQueue::Item& item, const SceneSetting& setting);
    void DrawSky(const Sky& sky, const Viewpoint& viewer);

    Device& _device;
    GeometryBuffer _loose;
    SkyDome _skyDome;
    Mat4 _worldToClip{1};
    std::vector<Entry> _opaque;
    std::vector<Entry> _translucent;
};

}  // namespace Engine::Gl
