/*
 * Plays a looping demonstration of a drag from a single clock, `_seconds`, which restarts when the
 * component is enabled and wraps after 2.8 seconds. Each late update derives the position, scale
 * and opacity of hand, touch mark and streak from that clock alone, so no state carries over
 * between showings. Callers read the same clock through HasLetGo to keep their captions in step.
 */
#include "content/screens/SwipingHand.h"

#include <cmath>

#include "content/ui/Kit.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Content::Screens {

using namespace Engine;
using namespace Ui;

namespace {

// The moments of one showing, in seconds.
constexpr float Pressed = 0.3f;
constexpr float Arrived = 1.5f;
constexpr float LetGo = 1.7f;
constexpr float Lifted = 2.1f;
constexpr float Vanishing = 2.5f;
constexpr float Over = 2.8f;

constexpr float HandSide = 280;

/// From the tip of the forefinger to the middle of the hand's picture.
constexpr Vec3 HandOffset{0.1f * HandSide, -0.4f * HandSide, 0};
constexpr Vec3 LiftOffset{40, -50, 0};
constexpr float StreakWidth = 56;

}  // namespace

SwipingHand& SwipingHand::AddTo(SceneObject& parent, const Box& track, float direction) {
    SceneObject& object = AddRect(parent, "SwipingHand", track);
    auto& swipe = object.Add<SwipingHand>();
    // Half the track, signed by the direction: 620 to the right gives 310, 640 to the left gives
    // -320. The slide runs from -_endX to _endX.
    swipe._endX = direction * track.size.x / 2;
    swipe._streak = AddPanel(object, "Streak", At(Anchor::Center, {0, 0}, StreakWidth), Palette::Highlight,
                             StreakWidth / 2);
    SceneObject& fingertip = AddRect(object, "Fingertip", At(Anchor::Center, {0, 0}, 0));
    swipe._fingertip = fingertip;
    swipe._touch = AddImage(fingertip, "Touch", At(Anchor::Center, {0, 0}, 130), DiscSprite(Tones::Gold));
    swipe._hand = AddPicture(fingertip, "Hand", At(Anchor::Center, {0, 0}, HandSide), Icon("Hand"));
    return swipe;
}

bool SwipingHand::HasLetGo() const {
    return _seconds >= LetGo;
}

void SwipingHand::OnEnable() {
    _seconds = 0;
}

void SwipingHand::OnLateUpdate() {
    _seconds = std::fmod(_seconds + Time::RealDelta(), Over);
    const float released = Through(LetGo, Lifted);
    // 1 while the finger is down, 0 while it is up. At 1.9 s `released` is 0.5, which OutQuad
    // turns into 0.75, so contact is 0.25.
    const float contact = Through(0, Pressed) - Evaluate(Ease::OutQuad, released);
    const float x = Lerp(-_endX, _endX, Evaluate(Ease::InOutSine, Through(Pressed, Arrived)));

    _fingertip->SetLocalPosition({x, 0, 0});
    _hand->Object().SetLocalPosition(HandOffset + LiftOffset * (1 - contact));
    _hand->Object().SetLocalScale(Lerp(1.15f, 1.0f, contact));
    // The hand is invisible at both ends of the loop, which hides its jump back to the start of
    // the track.
    _hand->color.a = Through(0, Pressed / 2) - Through(Vanishing, Over);
    _touch->Object().SetLocalScale(1 + 1.6f * released);
    _touch->color.a = contact;
    _streak->color.a = 0.8f * contact;
    // The streak covers the way travelled plus half its width at either end. With _endX 310 and x
    // 0 it is centred at -155 and 366 wide, from -338 to 28. A slide to the left makes the sum
    // negative, hence the abs.
    Place(_streak->Object(),
          At(Anchor::Center, {(x - _endX) / 2, 0}, {std::abs(x + _endX) + StreakWidth, StreakWidth}));
}

float SwipingHand::Through(float from, float to) const {
    return Clamp01((_seconds - from) / (to - from));
}

}  // namespace Content::Screens
