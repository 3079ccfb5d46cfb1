/*
 * Swaps the player's view to the gun's own camera shortly after the scope goes up, and lays a lens
 * picture with dark surroundings over it. AddTo builds the canvas hidden and the camera off, then
 * gives both to a component on the gun's object. After that, OnLateUpdate derives camera, model,
 * reticle and zoom from a single timer.
 */
#include "content/weapons/ScopeView.h"

#include "content/scene/Stage.h"
#include "content/ui/Pictures.h"
#include "content/weapons/Armoury.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprites.h"

namespace Content::Weapons {
namespace {

constexpr float SecondsToEye = 0.12f;
constexpr float ZoomSeconds = 0.2f;
constexpr float ScopedFieldOfView = 20;

/// The lens, and four shades that darken the rest of a window of any shape.
void AddLens(SceneObject& canvas) {
    using namespace Ui;
    constexpr float Side = ReferenceSize.x;
    constexpr float Half = Side / 2;
    constexpr Color Shade = Rgb(0x1d1640, 0.8f);  // As in the corners of the lens's picture.

    AddImage(canvas, "Lens", At(Anchor::Center, {0, 0}, Side), Sprites::Load("Sprites/ScopeLens"));
    // The first two boxes fill the strips above and below the lens at full width, the last two
    // only the strips beside it, so no two translucent shades overlap and darken twice.
    for (const Box& box : {Box{Anchor::Left, Anchor::TopRight, {0, Half / 2}, {0, -Half}},
                           Box{Anchor::BottomLeft, Anchor::Right, {0, -Half / 2}, {0, -Half}},
                           Box{Anchor::Left, Anchor::Center, {-Half / 2, 0}, {-Half, Side}},
                           Box{Anchor::Center, Anchor::Right, {Half / 2, 0}, {-Half, Side}}}) {
        AddImage(canvas, "Shade", box, nullptr, Shade);
    }
}

}  // namespace

void ScopeView::AddTo(Orvane::SniperGun& gun) {
    SceneObject& canvas = gun.Object().AddChild("Reticle");
    Ui::MakeScreen(canvas, WeaponCanvasOrder);
    AddLens(canvas);
    canvas.SetActive(false);
    gun.shootCam->SetEnabled(false);

    auto& view = gun.Object().Add<ScopeView>();
    view._gun = gun;
    view._reticle = canvas.Add<CanvasGroup>();
}

void ScopeView::OnLateUpdate() {
    // Lowering the scope clears the timer at once, so the next raise waits the whole delay again.
    _secondsRaised = _gun->IsScopeUp() ? _secondsRaised + Time::Delta() : 0;
    const bool atEye = _secondsRaised > SecondsToEye;
    _gun->shootCam->SetEnabled(atEye);
    _gun->meshTransform->SetActive(!atEye);
    _reticle->Object().SetActive(atEye);

    // At 0.12 s the zoom is 0 and the view still has the stage's angle; at 0.22 s it is 0.75, and
    // at 0.32 s it is 1, an angle of 20. The reticle starts half opaque and is full once the zoom
    // reaches 0.5.
    const float zoom = Evaluate(Ease::OutQuad, (_secondsRaised - SecondsToEye) / ZoomSeconds);
    _gun->shootCam->fieldOfView = Lerp(Stage::FieldOfView, ScopedFieldOfView, zoom);
    _reticle->alpha = Clamp01(0.5f + zoom);
}

void ScopeView::OnDisable() {
    _secondsRaised = 0;
    // No late update runs while disabled, so the camera has to be switched off here. The gun or
    // its camera may already be gone, hence both tests.
    if (_gun && _gun->shootCam) _gun->shootCam->SetEnabled(false);
}

}  // namespace Content::Weapons
