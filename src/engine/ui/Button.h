#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Engine {

/// Takes the touches that begin in its object's rectangle, and clicks when one ends there. While held, the
/// object is drawn sunk; its pose stays as it is, so tweens can run on it.
class Button : public Component {
public:
    Event<> onClick;

    /// When false the button still takes touches, but neither sinks nor clicks.
    bool interactable = true;

    /// The picture that stands for the button, for code that swaps or tints it.
    Ref<Image> image;

    /// Multiplies everything on and below the object while the button is not interactable.
    Color disabledTint = White;

    /// Raises `onClick` if the button is active, enabled and interactable.
    void Click();

    /// From 0 (up) to 1 (sunk). It moves in real time.
    float Depth() const;
    void SetHeld(bool held);

protected:
    void OnDisable() override;

private:
    bool _held = false;
    float _depthAtChange = 0;
    double _changedAt = 0;
};

}  // namespace Engine
