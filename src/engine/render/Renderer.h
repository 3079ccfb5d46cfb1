#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

class DrawQueue;

/// Base of whatever a camera sees. It is drawn while it is active and enabled.
class Renderer : public Component {
public:
    MaterialPtr material;  ///< Without one: white, lit and opaque.

    /// Called for each camera that sees the object's layer, in drawn frames only: it changes nothing.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
