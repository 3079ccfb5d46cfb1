/*
 * Finds what a touch reaches by walking the canvases in the reverse of drawing order, so that the
 * topmost picture answers first. Within a canvas, `Frontmost` descends through the children and
 * returns the first object that takes touches. From there `Nearest` climbs separately for a button
 * and a scroll view, so one hit can report both, even from different objects.
 */
#include "engine/ui/HitTest.h"

#include <ranges>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Hierarchy.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

bool TakesTouches(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
        if (graphic && graphic->IsEnabled() && graphic->blocksTouches) return true;
    }
    return FindEnabled<Button>(object) || FindEnabled<ScrollView>(object);
}

SceneObject* Frontmost(SceneObject& object, const ScreenPlacement& placement, Vec2 point) {
    // Ends the search for the whole branch, so that the touch can reach whatever lies behind it.
    if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->blocksTouches) return nullptr;
    if (FindEnabled<RectClip>(object) && !placement.ScreenBounds().Contains(point)) return nullptr;

    // Later siblings are drawn on top, so they are asked first.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = object.Child(i);
        if (!IsShownWithParent(child)) continue;
        if (SceneObject* found = Frontmost(child, placement.Inner(child), point)) return found;
    }
    // Tested after the children, as they are drawn over their parent and may lie outside its
    // rectangle.
    return placement.Contains(point) && TakesTouches(object) ? &object : nullptr;
}

template <class T>
T* Nearest(const SceneObject& object) {
    T* found = FindEnabled<T>(object);
    // Stops at the nearest canvas, itself included. Objects found by `Frontmost` lie on or below
    // one, so the climb does not run past the root.
    return found || object.Find<Canvas>() ? found : Nearest<T>(*object.Parent());
}

}  // namespace

UiHit HitTest(Vec2 screenPoint) {
    for (const Canvas* canvas : World::Current().Use<UiSystem>().ShownCanvases() | std::views::reverse) {
        SceneObject& root = canvas->Object();
        if (SceneObject* found = Frontmost(root, ScreenPlacement::Of(root), screenPoint)) {
            return {found, Nearest<Button>(*found), Nearest<ScrollView>(*found)};
        }
    }
    return {};
}

}  // namespace Engine
