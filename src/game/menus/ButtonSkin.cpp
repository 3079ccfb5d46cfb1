/*
 * Starts an endless pulse at creation.
 */
#include "game/menus/ButtonSkin.h"

#include "engine/tween/Tweens.h"

namespace Orvane {
namespace {

constexpr float PulseGrowth = 0.2f;
constexpr float PulseSeconds = 1;

}  // namespace

void ButtonSkin::OnCreate() {
    OVBehaviour::OnCreate();
    SceneObject& pulsing = bPlay->Object();
    // The growth is added, not multiplied: a scale of 1 swings to 1.2, and 2 to 2.2.
    Tweens::Scale(pulsing, pulsing.LocalScale().x + PulseGrowth, PulseSeconds)
        .Loops(Tween::Forever, Loop::Yoyo);
}

}  // namespace Orvane
