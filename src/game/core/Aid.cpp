/*
 * Makes its object pulse up to a scale of 1.1 while enabled.
 */
#include "game/core/Aid.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;

}  // namespace

void Aid::OnEnable() {
    Tweens::Scale(Object(), PulseScale, PulseSeconds).Loops(Tween::Forever, Loop::Yoyo);
}

void Aid::OnDisable() {
    // The tween loops forever, so it has to be stopped explicitly.
    Tweens::Kill(Object());
}

}  // namespace Orvane
