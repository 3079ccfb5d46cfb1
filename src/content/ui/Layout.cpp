/*
 * Turns a `Box` into an object's rectangle, with `Place` doing the work for whole screens and for
 * single children.
 */
#include "content/ui/Layout.h"

#include "engine/ui/CanvasScaler.h"

namespace Content::Ui {

using namespace Engine;

Canvas& MakeScreen(SceneObject& object, int sortOrder) {
    Place(object, Fill());
    auto& scaler = object.Add<CanvasScaler>();
    scaler.referenceResolution = ReferenceSize;
    // A default that a caller may change afterwards, as the settings panel does.
    scaler.mode = ScaleMode::Fit;
    auto& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

RectTransform& Place(SceneObject& object, const Box& box) {
    // A rectangle already there is reused, so an object can be placed again without gaining a
    // second one.
    RectTransform* existing = object.Find<RectTransform>();
    RectTransform& rect = existing ? *existing : object.Add<RectTransform>();
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.sizeDelta = box.size;
    rect.SetAnchoredPosition(box.offset);
    return rect;
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Box& box) {
    return Place(parent.AddChild(std::move(name)), box).Object();
}

}  // namespace Content::Ui
