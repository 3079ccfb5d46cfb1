#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

// What drawing and hit testing agree on as they walk down a canvas.
namespace Engine {

/// A nested canvas takes its own turn, by its sort order.
inline bool IsShownWithParent(const SceneObject& child) {
    return child.IsActive() && !child.Find<Canvas>();
}

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* found = object.Find<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

}  // namespace Engine
