#pragma once

#include "engine/core/Time.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Turns its object slowly about its own vertical axis.
class Rotate : public OVBehaviour {
protected:
    void OnUpdate() override {
        constexpr float DegreesPerSecond = 5;
        Object().SetLocalRotation(
            glm::normalize(Object().LocalRotation() * AngleAxis(Time::Delta() * DegreesPerSecond, Axis::Up)));
    }
};

}  // namespace Orvane
