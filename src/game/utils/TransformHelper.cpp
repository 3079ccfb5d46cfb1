/*
 * Moves one object toward another along a raised path, one step at the end of each frame. A step
 * reads the target's current position, places the object and queues the next step with the elapsed
 * time, until that time passes the duration and the callback runs.
 */
#include "game/utils/TransformHelper.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace Orvane {
namespace {

struct Jump {
    Ref<SceneObject> origin;
    Ref<SceneObject> target;
    Vec3 start;
    Vec3 targetOffset;
    std::function<float(float)> curve;
    float height;
    float duration;
    Action onComplete;
};

void Continue(Component& owner, const Jump& jump, float timer) {
    if (timer > jump.duration) {
        if (jump.onComplete) jump.onComplete();
        return;
    }
    // The jump is captured by copy, because the one the caller built is a temporary.
    owner.WaitEndOfFrame([&owner, jump, timer] {
        if (!jump.origin || !jump.target) return;
        // A duration of 0 still gets past the check above at timer 0, so this puts the object
        // straight at the target instead of dividing by zero.
        const float progress = jump.duration > 0 ? Clamp01(timer / jump.duration) : 1;
        const Vec3 next = Lerp(jump.start, jump.target->Position() + jump.targetOffset, progress) +
                          Axis::Up * jump.curve(progress) * jump.height;
        // Turned before it moves: afterwards it would stand on the very point it should look at.
        jump.origin->LookAt(next);
        jump.origin->SetPosition(next);
        Continue(owner, jump, timer + Time::Delta());
    });
}

}  // namespace

void TransformHelper::DynamicDoJump(Component& owner, SceneObject& origin, SceneObject& target,
                                    Vec3 targetOffset, std::function<float(float)> jumpCurve,
                                    float jumpHeight, float duration, Action onComplete) {
    Continue(owner,
             {origin, target, origin.Position(), targetOffset, std::move(jumpCurve), jumpHeight, duration,
              std::move(onComplete)},
             0);
}

}  // namespace Orvane
