#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// The root of an interface hierarchy. It covers the screen wherever its object hangs, even below another
/// canvas. Parents are drawn before their children, and siblings in order.
class Canvas : public Component {
public:
    /// Higher is drawn later and touched first; of equals, the one that woke last.
    int sortOrder = 0;

    /// Screen pixels per canvas unit: 1 without a `CanvasScaler` on the same object.
    float ScaleFactor() const;

protected:
    void OnCreate() override;
};

}  // namespace Engine
