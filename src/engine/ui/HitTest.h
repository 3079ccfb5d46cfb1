#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

class Button;
class ScrollView;

/// What a touch would reach; all null when it would go to the gestures. Valid within the frame.
struct UiHit {
    SceneObject* object = nullptr;     ///< The frontmost object that takes touches there.
    Button* button = nullptr;          ///< On that object or above it, interactable or not.
    ScrollView* scrollView = nullptr;  ///< Likewise.

    explicit operator bool() const { return object != nullptr; }
};

/// `screenPoint` is in pixels with y up.
UiHit HitTest(Vec2 screenPoint);

}  // namespace Engine
