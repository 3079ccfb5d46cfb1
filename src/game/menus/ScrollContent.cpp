/*
 * Measures the area inside the margins, then places the children one after another from its lower
 * or left edge.
 */
#include "game/menus/ScrollContent.h"

namespace Orvane {

void ScrollContent::OnStart() {
    rectTransform = Object().Get<RectTransform>();
    width = rectTransform->Size().x - 2 * horizontalMargin;
    height = rectTransform->Size().y - 2 * verticalMargin;
    for (const SceneObject* child : Object().Children()) {
        if (auto* item = child->Find<RectTransform>()) rtChildren.emplace_back(item);
    }
    if (rtChildren.empty()) return;
    // The size is read before inactive children are dropped, so an inactive first child still sets
    // it.
    childWidth = rtChildren.front()->Size().x;
    childHeight = rtChildren.front()->Size().y;
    if (!vertical)
        std::erase_if(rtChildren, [](const Ref<RectTransform>& item) { return !item->Object().IsActive(); });

    const float size = vertical ? childHeight : childWidth;
    // Positions are centres: a width of 300 with items of 100 starts at (100 - 300) / 2 = -100,
    // which puts the first item's left edge at -150.
    float along = (size - (vertical ? height : width)) / 2;
    for (const Ref<RectTransform>& item : rtChildren) {
        const Vec3 authored = item->Object().LocalPosition();
        item->Object().SetLocalPosition(vertical ? Vec3(authored.x, along, 0) : Vec3(along, authored.y, 0));
        along += size + itemSpacing;
    }
}

}  // namespace Orvane
