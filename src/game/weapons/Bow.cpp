/*
 * Turns a drag into a shot that is spread over an animation clip. The start of the drag plays the
 * stretch and its end triggers the clip, whose calls send the arrow off and later put up the next
 * one. Two pieces of state hold this together: canShoot is false from the arrow's flight until the
 * clip allows another, and _nocked is null while there is no arrow to fire.
 */
#include "game/weapons/Bow.h"

#include "engine/core/Log.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Map.h"
#include "game/core/Sounds.h"
#include "game/weapons/Player.h"
#include "zendra/core/OVManager.h"
#include "zendra/settings/VibrationManager.h"

namespace Orvane {

void Bow::OnCreate() {
    Weapon::OnCreate();
    _anim = Object().Get<Animator>();
}

// Put away in mid-shot, the bow never heard the end of its clip.
void Bow::OnEnable() {
    PLAYER->PlayerPan().onStateUpdated.Add(*this, [this](const PanRecognizer& pan) { OnPan(pan); });
    ResetAnimation();
}

void Bow::OnDisable() {
    PLAYER->PlayerPan().onStateUpdated.Remove(*this);
}

void Bow::OnPan(const PanRecognizer& pan) {
    if (!GAME->IsPlaying() || !_nocked) return;
    if (pan.State() == GestureState::Began) Stretches();
    if (pan.State() == GestureState::Ended) ArrowShot();
}

void Bow::InstantiateAmmo(const Template& arrow) {
    _currentArrow = arrow;
    // Comes before Nock, which does nothing while an arrow is in place, so the old kind would
    // stay.
    ResetWeapon();
    Nock();
}

void Bow::ResetWeapon() {
    arrowSpawn->DestroyChildren();
    // Cleared here so that Nock can act at once, whenever the destroyed arrow really goes.
    _nocked = nullptr;
}

void Bow::ResetAnimation() {
    _anim->SetTrigger("Reset");
    PlayerCanShoot();
}

void Bow::Stretches() {
    if (!canShoot) return;
    Sounds::Play("StretchArrow", {.pitch = Sounds::SlightlyVaried});
    _anim->SetTrigger(TriggerStretch);
    OVMANAGER->vibrationManager->SoftImpact();
}

void Bow::ArrowShot() {
    // Hidden before the check, since the drag is over even when no shot follows.
    PLAYER->HideLine();
    if (!canShoot) return;
    Sounds::Play("ReleaseArrow", {.pitch = Sounds::SlightlyVaried});
    _anim->SetTrigger(TriggerShoot);
    OVMANAGER->vibrationManager->LightImpact();
}

void Bow::Shoot() {
    if (!_nocked) return;
    // Empties _nocked as it takes the arrow, so a repeated call returns early and Nock is free to
    // add the next.
    SceneObject& arrow = *std::exchange(_nocked, nullptr);
    if (auto* trail = arrow.FindInChildren<TrailRenderer>()) trail->SetEnabled(true);
    RigidBody& body = *Ref(arrow.FindInChildren<RigidBody>());
    // Has to precede the impulse, which would not move a kinematic body.
    body.SetKinematic(false);
    body.AddImpulse(_shootDirection->Forward() * _shootForce);
    // Out of the bow's hierarchy, the arrow no longer follows the bow's movement, and ResetWeapon
    // doesn't destroy it in flight.
    arrow.SetParent(&GAME->map->Object());
    canShoot = false;
    GAME->map->SpendArrow();
}

void Bow::PlayerCanShoot() {
    // With no arrows left this adds nothing. Shooting is allowed all the same, but OnPan and Shoot
    // both stop at the null _nocked.
    Nock();
    canShoot = true;
}

void Bow::Nock() {
    // Keeps to one arrow at a time and waits until a kind has been loaded. Without a map there is
    // no count to run out, so an arrow is still put up.
    if (_nocked || !_currentArrow || (GAME->map && GAME->map->IsOutOfArrows())) return;
    _nocked = Instantiate(_currentArrow, arrowSpawn->Position(), arrowSpawn->Rotation(), arrowSpawn.Get());
}

void Bow::ChangeSkin(int index) {
    Log::Info(std::to_string(index));
    // A bad index throws here, before the current skin is hidden, so the bow keeps its look.
    const Ref<SceneObject> chosen = _skinsBow.at(index);
    currentSkin->SetActive(false);
    currentSkin = chosen;
    currentSkin->SetActive(true);
}

}  // namespace Orvane
