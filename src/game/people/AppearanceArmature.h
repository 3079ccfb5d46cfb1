#pragma once

#include "game/core/OVBehaviour.h"

namespace Orvane {

class People;

/// The anchors of one model, and the cake throw that its "Throw" clip sets off.
class AppearanceArmature : public OVBehaviour {
public:
    Ref<SceneObject> head;
    Ref<SceneObject> hand;
    Ref<People> people;  ///< Found at creation; none on the giant.

    /// Sends a cupcake at the partner's head. Without a partner nothing is thrown.
    void ThrowCake();

protected:
    void OnCreate() override;

private:
    void SplatCake();
};

}  // namespace Orvane
