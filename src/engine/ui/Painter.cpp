/*
 * Walks a canvas from parent to child and adds its graphics to an overlay as quads. The painter
 * itself carries the inherited state: placement, tint and clip. `PaintObject` first lets the
 * object's own components change that state, then paints its graphics, then hands a copy to each
 * child. `Draw`, called back by the graphics, applies the state to each quad.
 */
#include "engine/ui/Painter.h"

#include "engine/core/Log.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Hierarchy.h"
#include "engine/ui/RectClip.h"

namespace Engine {
namespace {

constexpr float SunkScale = 0.94f;
constexpr float SunkDrop = 0.04f;  ///< Of the button's height.
constexpr Color SunkTint{0.9f, 0.9f, 0.93f, 1};

}  // namespace

void Painter::PaintCanvas(const Canvas& canvas, Overlay& overlay) {
    Painter(overlay, ScreenPlacement::Of(canvas.Object())).PaintObject(canvas.Object());
    // The overlay keeps its clip between calls, so the last one must not reach what is drawn next.
    overlay.SetClip(std::nullopt);
}

void Painter::Draw(const TexturePtr& texture, Rect area, Color color, Rect uv) {
    if (IsEmpty(area)) return;
    const auto corner = [&](float x, float y) {
        const Vec2 share(x, y);
        return OverlayCorner{_placement.ToScreen(glm::mix(area.min, area.max, share)),
                             glm::mix(uv.min, uv.max, share), color * _tint};
    };
    // Set for every quad, since a painter further down may have left another clip.
    _overlay.SetClip(_clip);
    _overlay.AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Painter::PaintObject(const SceneObject& object) {
    ApplyEffects(object);
    // Children inherit both, so nothing below could show and the whole branch is skipped.
    if (_tint.a <= 0 || (_clip && IsEmpty(*_clip))) return;

    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
        if (graphic && graphic->IsEnabled() && graphic->color.a > 0) Guarded([&] { graphic->Paint(*this); });
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!IsShownWithParent(child)) continue;
        // A copy, so that one child's tint, clip and sinking do not reach its siblings.
        Painter inner = *this;
        inner._placement = _placement.Inner(child);
        inner.PaintObject(child);
    }
}

void Painter::ApplyEffects(const SceneObject& object) {
    if (const auto* group = FindEnabled<CanvasGroup>(object)) _tint.a *= Clamp01(group->alpha);
    if (const auto* button = FindEnabled<Button>(object)) {
        if (!button->interactable) _tint = _tint * button->disabledTint;
        Sink(button->Depth());
    }
    // Comes after `Sink`, so the clip of a sunk button shrinks with it. Intersecting lets a nested
    // clip narrow the outer one but not widen it.
    if (FindEnabled<RectClip>(object)) {
        const Rect bounds = _placement.ScreenBounds();
        _clip = _clip ? Intersection(*_clip, bounds) : bounds;
    }
}

void Painter::Sink(float depth) {
    if (depth == 0) return;
    const float scale = Lerp(1.0f, SunkScale, depth);
    const Vec2 drop(0, _placement.rect.Size().y * SunkDrop * depth);
    // Moves the origin so that scaling keeps the centre in place, apart from the drop: at full
    // depth a height of 100 shrinks to 94 and sinks by 4. This must precede the axis changes,
    // because `ToScreen` still needs the unscaled axes.
    _placement.origin = _placement.ToScreen(_placement.rect.Center() * (1 - scale) - drop);
    _placement.xAxis *= scale;
    _placement.yAxis *= scale;
    _tint = _tint * Lerp(White, SunkTint, depth);
}

}  // namespace Engine
