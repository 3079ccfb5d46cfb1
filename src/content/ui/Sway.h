#pragma once

#include "engine/core/Component.h"

namespace Content::Ui {

struct SwayMotion {
    float bob = 0;    ///< Canvas units up and down.
    float rock = 0;   ///< Degrees each way.
    float pulse = 0;  ///< A fraction of the size.
    float spin = 0;   ///< Degrees a second.
    float seconds = 2;
    float lag = 0;  ///< A fraction of the cycle, so that neighbours make a wave.
};

/// Keeps its object gently moving about the pose it was built with, in real time. The pulse gives way to a
/// tween.
class Sway : public Engine::Component {
public:
    explicit Sway(const SwayMotion& motion) : _motion(motion) {}

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    SwayMotion _motion;
    Engine::Vec3 _restPosition = Engine::Origin;
    float _restAngle = 0;
};

}  // namespace Content::Ui
