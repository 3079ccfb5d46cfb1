/*
 * Passes a projectile's arrow type to the person it strikes and clears spent projectiles away. A
 * hit also leaves the effect of that type under the map for two seconds.
 */
#include "game/weapons/Projectile.h"

#include "engine/tween/Tweens.h"
#include "game/core/FxDictionnary.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/Map.h"
#include "game/people/People.h"

namespace Orvane {
namespace {

constexpr float ImpactSeconds = 2;
constexpr float LyingSeconds = 2;
constexpr float ShrinkSeconds = 1;
constexpr float LingerSeconds = 0.5f;

}  // namespace

People* Projectile::AsHittable(const SceneObject& object) {
    return object.tag == Tags::Character ? &object.Get<People>() : nullptr;
}

void Projectile::Hit(People& person) {
    person.ArrowHitSimple(arrowType);
    PlayFxOnImpact(person.target->Position());
}

void Projectile::PlayFxOnImpact(Vec3 impactPoint) {
    Instantiate(FxDictionnary::GetFxArrow(arrowType), impactPoint, NoRotation, &GAME->map->Object())
        .DestroyAfter(ImpactSeconds);
}

void Projectile::ScheduleUnSpawn() {
    // The flag is set and its old value read in one step, so later calls start no second timer.
    // Waiting, shrinking and lingering add up to 3.5 seconds.
    if (!std::exchange(_isUnSpawning, true)) InvokeCallback(LyingSeconds, [this] { UnSpawn(); });
}

void Projectile::UnSpawn() {
    Tweens::Scale(Object(), 0.0f, ShrinkSeconds).OnComplete([this] { Object().DestroyAfter(LingerSeconds); });
}

}  // namespace Orvane
