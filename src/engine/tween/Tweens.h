#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Scalar.h"
#include "engine/tween/Tween.h"

/// Starts tweens. Each reads its start value at its first step; of two on one property the later wins.
/// Positions and rotations are in world space unless named local; scales are local.
namespace Engine::Tweens {

/// Sets a property for a progress: 0 at the start, 1 at the end, beyond them for an overshoot or a later
/// incremental lap. Called only while the target lives.
using Motion = std::function<void(float progress)>;

/// What every tween is made of: `begin` reads the start value and returns the motion.
Tween Start(const Tracked& target, float seconds, std::function<Motion()> begin);

/// A straight change of any value, from what `get` returns at the first step.
template <class Value, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, Value to, float seconds) {
    return Start(target, seconds, [=]() -> Motion {
        return [=, from = Value(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);

/// These leave the other two coordinates to whatever else moves the object.
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);

/// Moves in `jumps` arcs, each `power` above the straight line.
Tween Jump(SceneObject& object, Vec3 to, float power, int jumps, float seconds);

/// Turns each Euler angle (degrees) the short way round, so (180, 180, 180) is a tumble.
Tween Rotate(SceneObject& object, Vec3 euler, float seconds);
Tween LocalRotate(SceneObject& object, Quat to, float seconds);

/// Turns to face `point` as seen from where the object is at the first step.
Tween LookAt(SceneObject& object, Vec3 point, float seconds);

Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);

/// Swings out by `punch` and settles back where it began. `vibrato` is swings a second; `elasticity`, from 0
/// to 1, is how far the backswings pass the start.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity);
Tween PunchRotation(SceneObject& object, Vec3 punchDegrees, float seconds, int vibrato, float elasticity);

/// Changes one field of the target.
template <class Value>
Tween Field(const Tracked& target, Value& field, Value to, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
}

template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Field(target, target.color, to, seconds);
}

template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, alpha, seconds);
    } else {
        return Field(target, target.color.a, alpha, seconds);
    }
}

template <class T>
Tween Fill(T& target, float amount, float seconds) {
    return To(
        target, [&target] { return target.FillAmount(); },
        [&target](float value) { target.SetFillAmount(value); }, amount, seconds);
}

/// An empty sequence, to `Append` to before its first step.
Tween Sequence();

/// These reach the tweens that were running on `target` when called.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
bool IsRunning(const Tracked& target);

}  // namespace Engine::Tweens
