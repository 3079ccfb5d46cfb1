#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Keeps its object's active children in rows of equal cells, from the top down with each row centred, and
/// sizes its own rectangle to hold them (except along an axis on which that stretches).
class GridLayout : public Component {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};

    /// 1 makes a column; 0 puts every child in one row.
    int columns = 0;

    /// Runs in every frame; call it to read the new places in the frame that added a child.
    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace Engine
