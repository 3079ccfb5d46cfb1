/*
 * Turns calls such as `Move` or `PunchScale` into playbacks that the current world's `TweenRunner`
 * steps. Apart from `Sequence`, which adds an empty playback, each way to start a tween ends in
 * `Start`, directly or through `To`. The work is split in two: a `begin` function that captures
 * the starting pose, and the motion it returns, which sets the pose for a progress. Stopping,
 * completing and querying go back to the same runner and find tweens by their target.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"

namespace Engine::Tweens {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

// Looked up on each call rather than kept, so a tween always goes to the world that is current
// when it is started.
TweenRunner& Runner() {
    return World::Current().Use<TweenRunner>();
}

template <Getter Get, Setter Set>
Tween ToVector(SceneObject& object, Vec3 to, float seconds) {
    // The lambdas keep a reference to the object, not a copy. That holds because the object is
    // also the tween's target, and a motion is called only while its target lives.
    return To(
        object, [&object] { return (object.*Get)(); }, [&object](Vec3 value) { (object.*Set)(value); }, to,
        seconds);
}

template <Getter Get, Setter Set>
Tween ToCoordinate(SceneObject& object, int axis, float to, float seconds) {
    // Reads the whole vector anew at each step and replaces one coordinate. With a vector captured
    // at the start, a `MoveX` and a `MoveY` running together would undo each other.
    const auto set = [&object, axis](float value) {
        Vec3 position = (object.*Get)();
        position[axis] = value;
        (object.*Set)(position);
    };
    return To(
        object, [&object, axis] { return (object.*Get)()[axis]; }, set, to, seconds);
}

/// The share of a punch that shows at `t`: swings to and fro, each weaker than the last.
struct Punch {
    // Half waves of the sine over the whole tween, so outward and backward swings alternate.
    float swings;
    float elasticity;

    // Rounding to a whole number brings the sine back to zero at the end, and the minimum of 1
    // keeps `At` from dividing by zero. For example, 0.5 seconds at a vibrato of 10 give 5 swings.
    Punch(float seconds, int vibrato, float backswing)
        : swings(std::max(1.0f, std::round(seconds * static_cast<float>(vibrato)))),
          elasticity(Clamp01(backswing)) {}

    float At(float t) const {
        // Exactly 0 at both ends, where the sine would leave a rounding error in the resting pose.
        if (t <= 0 || t >= 1) return 0;
        // The second factor drops by one step per swing. With 5 swings, t = 0.3 is 1.5 swings in:
        // the sine is -1 and the factor 1 - 1/5, so the swing is -0.8, or -0.4 at an elasticity of
        // 0.5.
        const float swing = std::sin(Pi * swings * t) * (1 - std::floor(swings * t) / swings);
        return swing < 0 ? swing * elasticity : swing;
    }
};

}  // namespace

Tween Start(const Tracked& target, float seconds, std::function<Motion()> begin) {
    return Runner().Add(std::make_unique<Playback>(target, seconds, std::move(begin)));
}

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return ToVector<&Transform::Position, &Transform::SetPosition>(object, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return ToVector<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, to, seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds) {
    return ToCoordinate<&Transform::Position, &Transform::SetPosition>(object, 0, to, seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds) {
    return ToCoordinate<&Transform::Position, &Transform::SetPosition>(object, 1, to, seconds);
}

Tween LocalMoveY(SceneObject& object, float to, float seconds) {
    return ToCoordinate<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, 1, to, seconds);
}

Tween Jump(SceneObject& object, Vec3 to, float power, int jumps, float seconds) {
    return Start(object, seconds, [=, &object]() -> Motion {
        return [=, &object, from = object.Position()](float t) {
            // Each arc is a parabola that peaks at `power` halfway. With 2 jumps, t = 0.25 gives
            // 0.5 and a height of 4 * power * 0.25 = power; at t = 1 the fraction is 0, so the
            // object lands on `to`.
            const float alongArc = glm::fract(t * static_cast<float>(jumps));
            object.SetPosition(Lerp(from, to, t) + Axis::Up * (4 * power * alongArc * (1 - alongArc)));
        };
    });
}

Tween Rotate(SceneObject& object, Vec3 euler, float seconds) {
    return Start(object, seconds, [&object, euler]() -> Motion {
        const Vec3 from = ToEuler(object.Rotation());
        // Stored as a difference, not as a target angle: from 350 to 10 degrees the motion adds 20
        // and ends at 370, instead of turning back through 340.
        const Vec3 turn{DeltaDegrees(from.x, euler.x), DeltaDegrees(from.y, euler.y),
                        DeltaDegrees(from.z, euler.z)};
        return [&object, from, turn](float t) { object.SetRotation(Euler(from + turn * t)); };
    });
}

Tween LocalRotate(SceneObject& object, Quat to, float seconds) {
    return Start(object, seconds, [&object, to]() -> Motion {
        return [&object, to, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(Slerp(from, to, t));
        };
    });
}

Tween LookAt(SceneObject& object, Vec3 point, float seconds) {
    return Start(object, seconds, [&object, point]() -> Motion {
        const Quat from = object.Rotation();
        const Quat to = LookRotation(Normalized(point - object.Position(), object.Forward()));
        return [&object, from, to](float t) { object.SetRotation(Slerp(from, to, t)); };
    });
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return ToVector<&Transform::LocalScale, &Transform::SetLocalScale>(object, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Start(object, seconds, [&object, punch, shape = Punch(seconds, vibrato, elasticity)]() -> Motion {
        return [&object, punch, shape, rest = object.LocalScale()](float t) {
            object.SetLocalScale(rest + punch * shape.At(t));
        };
    });
}

Tween PunchRotation(SceneObject& object, Vec3 punchDegrees, float seconds, int vibrato, float elasticity) {
    return Start(object, seconds, [=, &object, shape = Punch(seconds, vibrato, elasticity)]() -> Motion {
        return [=, &object, rest = object.LocalRotation()](float t) {
            // Multiplied on the right, so the punch turns about the object's own axes at rest.
            object.SetLocalRotation(rest * Euler(punchDegrees * shape.At(t)));
        };
    });
}

Tween Sequence() {
    return Runner().Add(std::make_unique<Playback>());
}

void Kill(const Tracked& target) {
    // Nothing leaves the runner's list here. Playbacks that are no longer live are erased at the
    // end of its `Run`, so a call from a tween's callback does not shift the list during the loop.
    Runner().ForEach(target, &Playback::Kill);
}

void Complete(const Tracked& target) {
    Runner().ForEach(target, &Playback::Complete);
}

bool IsRunning(const Tracked& target) {
    return Runner().IsRunning(target);
}

}  // namespace Engine::Tweens
