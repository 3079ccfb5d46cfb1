/*
 * Rewrites the object's pose every frame as an offset from the pose stored at creation, so nothing
 * accumulates, and a position or rotation set elsewhere later is overwritten.
 */
#include "content/ui/Sway.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/tween/Tweens.h"

namespace Content::Ui {

using namespace Engine;

void Sway::OnCreate() {
    _restPosition = Object().LocalPosition();
    _restAngle = ToEuler(Object().LocalRotation()).z;
}

void Sway::OnLateUpdate() {
    const double now = Time::RealNow();
    // The remainder is taken in double, before narrowing, to keep motion smooth at large clock
    // values. The period must not be zero.
    const float cycle = 2 * Pi * (static_cast<float>(std::fmod(now / _motion.seconds, 1)) - _motion.lag);
    const auto spun = static_cast<float>(std::fmod(now * _motion.spin, 360));

    Object().SetLocalPosition(_restPosition + Axis::Up * (_motion.bob * std::sin(cycle)));
    Object().SetLocalRotation(Euler(0, 0, _restAngle + spun + _motion.rock * std::cos(cycle)));
    // Without a pulse the scale is never touched.
    if (_motion.pulse != 0 && !Tweens::IsRunning(Object()))
        Object().SetLocalScale(1 + _motion.pulse * std::sin(cycle));
}

}  // namespace Content::Ui
