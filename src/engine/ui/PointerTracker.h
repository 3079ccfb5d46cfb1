#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/TouchRouter.h"

namespace Engine {

class Button;
class ScrollView;

/// Turns the touches that begin on the interface into clicks and drags.
class PointerTracker final : public TouchFilter {
public:
    bool Take(const TouchEvent& event) override;

private:
    struct Grip {
        int finger;
        Vec2 pressPosition;
        Vec2 position;
        Ref<Button> button;  ///< Dropped once the touch has become a drag.
        Ref<ScrollView> scrollView;
        bool dragging = false;

        void Move(Vec2 to);
        void Leave(const TouchEvent& event) const;
    };

    bool Begin(const TouchEvent& event);

    std::vector<Grip> _grips;
};

}  // namespace Engine
