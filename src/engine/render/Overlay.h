#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {

struct OverlayCorner {
    Vec2 position{0};  ///< Screen pixels, y up.
    Vec2 uv{0};
    Color color;
};

/// Flat, alpha-blended quads drawn over the scene in the order added. Neighbours with one texture and one
/// clip make one draw. They are not antialiased: a smooth edge comes from the texture's own alpha.
class Overlay {
public:
    struct Batch {
        TexturePtr texture;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Raised with an empty overlay once for each drawn frame of the running world, and for no other frame.
    static Event<Overlay&>& Filling();

    /// What is added from now on shows only inside `clip`, in screen pixels.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    /// The corners run round the quad, either way. Without a texture it has their colours alone.
    void AddQuad(const TexturePtr& texture, const std::array<OverlayCorner, 4>& corners);
    void AddRect(const TexturePtr& texture, Rect area, Color color, Rect uv = {{0, 0}, {1, 1}});

    // For the code that draws.
    void Clear();
    const std::vector<Batch>& Batches() const { return _batches; }
    const Geometry& Quads() const { return _quads; }

private:
    std::optional<Rect> _clip;
    std::vector<Batch> _batches;
    Geometry _quads;
};

}  // namespace Engine
