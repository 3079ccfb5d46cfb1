#pragma once

#include <cmath>

#include "engine/input/Gestures.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

/// What the two tutorial overlays have in common.
namespace HintRules {

inline constexpr float SwipePixels = 100;
inline constexpr float FadeSeconds = 0.3f;

inline bool IsSidewaysSwipe(const PanRecognizer& pan) {
    return pan.State() == GestureState::Executing && std::abs(pan.Distance().x) >= SwipePixels;
}

inline Tween FadeOut(const SceneObject& overlay) {
    return Tweens::Fade(overlay.Get<CanvasGroup>(), 0, FadeSeconds);
}

}  // namespace HintRules

}  // namespace Orvane
