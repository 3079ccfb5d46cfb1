/*
 * Places cells in two passes: the first counts them, because centring a row requires knowing how
 * many it holds, and the second sets anchors, size and position. Children without a
 * `RectTransform` take no place.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

RectTransform* Cell(const SceneObject& child) {
    return child.IsActive() && !child.IsDoomed() ? child.Find<RectTransform>() : nullptr;
}

}  // namespace

void GridLayout::Arrange() {
    int count = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) count += Cell(Object().Child(i)) != nullptr;
    // At least 1, so that an empty grid does not divide by zero.
    const int perRow = std::max(columns > 0 ? columns : count, 1);
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 pitch = cellSize + spacing;

    int placed = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        RectTransform* cell = Cell(Object().Child(i));
        if (!cell) continue;
        const int row = placed / perRow;
        // The last row may be short: 7 cells in rows of 3 leave 7 - 6 = 1 for row 2.
        const int inRow = std::min(perRow, count - row * perRow);
        const Vec2 fromFirst = Vec2(placed % perRow, -row) * pitch;
        // The centre of the row's first cell, from the top middle: 3 cells at a pitch of 110 start
        // at x = -110.
        const Vec2 first = -Vec2(static_cast<float>(inRow - 1) * pitch.x, cellSize.y) / 2.0f;
        cell->anchorMin = cell->anchorMax = {0.5f, 1};
        cell->sizeDelta = cellSize;
        cell->SetAnchoredPosition(first + fromFirst + (cell->pivot - 0.5f) * cellSize);
        ++placed;
    }

    RectTransform* own = Object().Find<RectTransform>();
    // One spacing fewer than cells; without cells this would be negative, hence the 0.
    const Vec2 size = glm::max(Vec2(std::min(count, perRow), rows) * pitch - spacing, 0.0f);
    for (int axis = 0; own && axis < 2; ++axis) {
        if (own->anchorMin[axis] == own->anchorMax[axis]) own->sizeDelta[axis] = size[axis];
    }
}

}  // namespace Engine
