/*
 * Puts off small motions until an object wakes: the motion helpers hand OnWake a function, which a
 * WakeAction component runs on the object it belongs to. Scale, position and rotation are thus
 * read at waking, after the builder has set them.
 */
#include "content/effects/Flourishes.h"

#include "engine/tween/Tweens.h"

namespace Content::Fx {

using namespace Engine;

namespace {

class WakeAction final : public Component {
public:
    explicit WakeAction(std::function<void(SceneObject&)> action) : _action(std::move(action)) {}

protected:
    void OnCreate() override { _action(Object()); }

private:
    std::function<void(SceneObject&)> _action;
};

class Upright final : public Component {
protected:
    // Also set at once, so that the object is straight before its first late update.
    void OnCreate() override { OnLateUpdate(); }
    void OnLateUpdate() override { Object().SetRotation(NoRotation); }
};

}  // namespace

void OnWake(SceneObject& object, std::function<void(SceneObject&)> action) {
    object.Add<WakeAction>(std::move(action));
}

void PopIn(SceneObject& object, float seconds, float fromShare) {
    OnWake(object, [seconds, fromShare](SceneObject& self) {
        // The full scale is taken as the goal before the next line shrinks the object.
        Tweens::Scale(self, self.LocalScale(), seconds).Eased(Ease::OutBack);
        self.SetLocalScale(self.LocalScale() * fromShare);
    });
}

void Bob(SceneObject& object, float height, float secondsEachWay) {
    OnWake(object, [=](SceneObject& self) {
        Tweens::LocalMoveY(self, self.LocalPosition().y + height, secondsEachWay)
            .Eased(Ease::InOutSine)
            .Loops(Tween::Forever, Loop::Yoyo);
    });
}

void Spin(SceneObject& object, float secondsPerTurn) {
    OnWake(object, [secondsPerTurn](SceneObject& self) {
        // A full turn would end where it began, so the tween makes a quarter turn and each loop
        // adds another.
        Tweens::LocalRotate(self, self.LocalRotation() * Euler(0, 90, 0), secondsPerTurn / 4)
            .Eased(Ease::Linear)
            .Loops(Tween::Forever, Loop::Incremental);
    });
}

void DestroyAfter(SceneObject& object, float seconds) {
    OnWake(object, [seconds](SceneObject& self) { self.DestroyAfter(seconds); });
}

SceneObject& AddUpright(SceneObject& parent) {
    return parent.AddChild("Upright").Add<Upright>().Object();
}

}  // namespace Content::Fx
