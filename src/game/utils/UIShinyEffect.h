#pragma once

#include "engine/tween/Tweens.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// A shine that something else may slide across a button; hiding it puts it back.
class UIShinyEffect : public OVBehaviour {
protected:
    void OnCreate() override {
        OVBehaviour::OnCreate();
        _rest = Object().LocalPosition();
    }

    void OnDisable() override {
        Tweens::Kill(Object());
        Object().SetLocalPosition(_rest);
    }

private:
    Vec3 _rest = Origin;
};

}  // namespace Orvane
