/*
 * Registers the canvas with the current world's `UiSystem` when it is created, and looks up its
 * scaler afresh whenever the scale is asked for.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Object().Find<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::OnCreate() {
    World::Current().Use<UiSystem>().Add(*this);
}

}  // namespace Engine
