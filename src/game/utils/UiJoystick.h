#pragma once

#include <memory>

#include "engine/input/Gestures.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// A virtual stick that follows a drag anywhere on the screen and springs back at its end.
class UiJoystick : public OVBehaviour {
public:
    Ref<SceneObject> stick;
    float radius = 150;  ///< How far it goes, in pixels of the reference screen.

    /// The stick's offset in the same pixels; the second has it on the ground, with up as z.
    Event<Vec2> onMove;
    Event<Vec3> onMoveV3;

protected:
    void OnCreate() override;

private:
    void Follow(const PanRecognizer& pan);

    std::shared_ptr<PanRecognizer> _pan = std::make_shared<PanRecognizer>();
};

}  // namespace Orvane
