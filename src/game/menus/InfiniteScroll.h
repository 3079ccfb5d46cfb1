#pragma once

#include "engine/ui/DragListener.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/ScrollContent.h"

namespace Orvane {

/// Makes the scroll view on its object endless: an item that leaves on one side goes to the other end.
/// The items' sibling order is their order along the axis, and is kept so.
class InfiniteScroll : public Component, public DragListener {
public:
    Ref<ScrollContent> scrollContent;
    float outOfBoundsThreshold = 0;  ///< How far past the view's edge an item wraps, in canvas units.

    /// Bound to the view's value event. Wraps at most one item.
    void OnViewScroll();

    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnScroll(const PointerEvent& eventData) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    bool ReachedThreshold(const SceneObject& item) const;
    void HandleHorizontalScroll();
    void HandleVerticalScroll();

    /// `step` leads from one of the first `count` items to the next.
    void Wrap(int count, Vec3 step);

    Ref<ScrollView> scrollRect;
    Vec2 lastDragPosition{0};
    bool positiveDrag = false;  ///< Kept while the view coasts.
    int _count = 0;
};

}  // namespace Orvane
