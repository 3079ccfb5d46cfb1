/*
 * Eases the object's scale from 0.8 to 1 over a quarter of a second, starting again whenever the
 * component is enabled.
 */
#include "content/ui/PopIn.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/tween/Ease.h"

namespace Content::Ui {

using namespace Engine;

namespace {

constexpr float Seconds = 0.25f;
constexpr float FirstScale = 0.8f;

}  // namespace

void PopIn::OnEnable() {
    Show(0);
}

void PopIn::OnLateUpdate() {
    // The clamp ends the run at exactly 1; after that the scale is left alone.
    if (_progress < 1) Show(Clamp01(_progress + Time::RealDelta() / Seconds));
}

void PopIn::Show(float progress) {
    _progress = progress;
    // OutBack passes its target before settling, so the scale briefly exceeds 1.
    Object().SetLocalScale(Lerp(FirstScale, 1.0f, Evaluate(Ease::OutBack, progress)));
}

}  // namespace Content::Ui
