#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/ScreenPlacement.h"

namespace Engine {

class Canvas;
class Overlay;

/// Draws for one interface object, with what it inherits from the objects above it.
class Painter {
public:
    static void PaintCanvas(const Canvas& canvas, Overlay& overlay);

    const ScreenPlacement& Place() const { return _placement; }

    /// `area` is in the object's own units, about its pivot.
    void Draw(const TexturePtr& texture, Rect area, Color color, Rect uv = {{0, 0}, {1, 1}});

private:
    Painter(Overlay& overlay, const ScreenPlacement& placement) : _overlay(overlay), _placement(placement) {}

    void PaintObject(const SceneObject& object);
    void ApplyEffects(const SceneObject& object);
    void Sink(float depth);

    Overlay& _overlay;
    ScreenPlacement _placement;
    Color _tint = White;
    std::optional<Rect> _clip;
};

}  // namespace Engine
