#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Lays its children out once, in a row or a column. They are anchored at its centre, and all are taken to
/// have the first one's size. Lengths are in canvas units.
class ScrollContent : public OVBehaviour {
public:
    float itemSpacing = 0;
    float horizontalMargin = 0;
    float verticalMargin = 0;
    bool vertical = false;

    float ItemSpacing() const { return itemSpacing; }
    float HorizontalMargin() const { return horizontalMargin; }
    float VerticalMargin() const { return verticalMargin; }
    bool Horizontal() const { return !vertical; }
    bool Vertical() const { return vertical; }

    /// Inside the margins. These four are known from start.
    float Width() const { return width; }
    float Height() const { return height; }
    float ChildWidth() const { return childWidth; }
    float ChildHeight() const { return childHeight; }

protected:
    void OnStart() override;

private:
    Ref<RectTransform> rectTransform;
    std::vector<Ref<RectTransform>> rtChildren;
    float width = 0;
    float height = 0;
    float childWidth = 0;
    float childHeight = 0;
};

}  // namespace Orvane
