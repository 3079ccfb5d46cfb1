/*
 * Turns each pan update into a stick offset held within a circle, moves the stick and raises both
 * events.
 */
#include "game/utils/UiJoystick.h"

namespace Orvane {

void UiJoystick::OnCreate() {
    OVBehaviour::OnCreate();
    _pan->onStateUpdated.Add(*this, [this](const PanRecognizer& pan) { Follow(pan); });
    Gestures::Add(_pan);
}

void UiJoystick::Follow(const PanRecognizer& pan) {
    if (!IsActiveAndEnabled()) return;
    // Any state but Executing gives zero, which centres the stick and tells the listeners so.
    Vec2 offset = pan.State() == GestureState::Executing ? pan.Distance() / ScreenScaleH() : Vec2(0);
    // Shortens the offset but keeps its direction: with a radius of 150, (300, 0) becomes (150,
    // 0).
    if (glm::length(offset) > radius) offset *= radius / glm::length(offset);
    stick->SetLocalPosition(Vec3(offset, 0));
    onMove.Raise(offset);
    onMoveV3.Raise({offset.x, 0, offset.y});
}

}  // namespace Orvane
