/*
 * Turns a continuing pan into repeated fire, with the cooldown deciding which pan updates become
 * shots.
 */
#include "game/weapons/Rifle.h"

#include "game/core/Game.h"
#include "game/core/Sounds.h"

namespace Orvane {

void Rifle::OnPan(const PanRecognizer& pan) {
    if (pan.State() == GestureState::Began) shootingFX->SetActive(true);
    if (pan.State() == GestureState::Ended) shootingFX->SetActive(false);
    // The start of a pan only lights the effect; bullets wait for the executing state and a game
    // in play.
    if (pan.State() == GestureState::Executing && GAME->IsPlaying()) Shoot();
}

void Rifle::Shoot() {
    if (!IsReady()) return;
    StartCooldown();
    ShootAnim();
    ShootFx();
}

void Rifle::ShootAnim() {
    Sounds::Play("RiffleShoot");
    Kick({});
}

void Rifle::ShootFx() {
    Propel(ChamberBullet(AimThroughCrosshair()));
    shootingFX->SetActive(true);
}

}  // namespace Orvane
