/*
 * Drags and wheel turns only record which way the content moves. Each view event then looks at the
 * item at the leading end for that direction and, once it is far enough out, moves it behind the
 * item at the other end. Position and sibling index change together, since the next wrap finds its
 * edge item by index.
 */
#include "game/menus/InfiniteScroll.h"

#include <algorithm>

namespace Orvane {

void InfiniteScroll::OnCreate() {
    scrollRect = Object().Get<ScrollView>();
}

void InfiniteScroll::OnEnable() {
    // The horizontal wrap works on this many leading siblings, so active items have to come before
    // inactive ones. The count is taken on enabling, and an item switched on later is not included
    // until the next time.
    _count = static_cast<int>(
        std::ranges::count_if(scrollRect->content->Object().Children(), &SceneObject::IsActive));
}

void InfiniteScroll::OnStart() {
    scrollRect->vertical = scrollContent->Vertical();
    scrollRect->horizontal = scrollContent->Horizontal();
    scrollRect->movement = ScrollMovement::Unrestricted;
}

void InfiniteScroll::OnBeginDrag(const PointerEvent& eventData) {
    lastDragPosition = eventData.position;
}

void InfiniteScroll::OnDrag(const PointerEvent& eventData) {
    const Vec2 moved = eventData.position - lastDragPosition;
    positiveDrag = (scrollContent->Vertical() ? moved.y : moved.x) > 0;
    lastDragPosition = eventData.position;
}

void InfiniteScroll::OnScroll(const PointerEvent& eventData) {
    positiveDrag = scrollContent->Vertical() ? eventData.scrollDelta.y > 0 : eventData.scrollDelta.y < 0;
}

void InfiniteScroll::OnViewScroll() {
    if (scrollContent->Vertical()) {
        HandleVerticalScroll();
    } else {
        HandleHorizontalScroll();
    }
}

void InfiniteScroll::HandleHorizontalScroll() {
    Wrap(_count, Axis::Right * (scrollContent->ChildWidth() + scrollContent->ItemSpacing()));
}

void InfiniteScroll::HandleVerticalScroll() {
    const float step = 1.5f * scrollContent->ChildHeight() - scrollContent->ItemSpacing();
    Wrap(scrollRect->content->Object().ChildCount(), Axis::Up * step);
}

void InfiniteScroll::Wrap(int count, Vec3 step) {
    // Without items there is no edge child to look up.
    if (count == 0) return;
    const SceneObject& items = scrollRect->content->Object();
    SceneObject& edge = items.Child(positiveDrag ? count - 1 : 0);
    if (!ReachedThreshold(edge)) return;

    const int otherEnd = positiveDrag ? 0 : count - 1;
    // The neighbour's position has to be read before the sibling index changes, as that shifts the
    // children. With items at 0, 110 and 220 and a step of 110, a drag to the right takes the last
    // one to -110 and makes it the first.
    edge.SetLocalPosition(items.Child(otherEnd).LocalPosition() + (positiveDrag ? -step : step));
    edge.SetSiblingIndex(otherEnd);
}

bool InfiniteScroll::ReachedThreshold(const SceneObject& item) const {
    const ScrollContent& layout = *scrollContent;
    const Vec2 offset =
        item.Get<RectTransform>().CanvasPosition() - Object().Get<RectTransform>().CanvasPosition();
    const float along = layout.Vertical() ? offset.y : offset.x;
    const float span =
        layout.Vertical() ? layout.Height() + layout.ChildHeight() : layout.Width() + layout.ChildWidth();
    // With centred pivots, half the combined span is the distance at which the item has just left
    // the view. A view 300 wide with items 100 wide gives 200, and a threshold of 20 makes it 220.
    return (positiveDrag ? along : -along) > span / 2 + outOfBoundsThreshold;
}

}  // namespace Orvane
