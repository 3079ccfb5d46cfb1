/*
 * Decides what a shot does when it touches something, and how long it then lingers. A plain shot
 * affects only the person it touches, while an explosive one also goes through the map's list of
 * people and hits those near enough. Recolouring is a separate step that reads the shot's type, so
 * the type has to be set first.
 */
#include "game/weapons/Ammo.h"

#include "engine/physics/Collider.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/Sounds.h"
#include "game/people/People.h"
#include "game/weapons/ProjectileEffects.h"

namespace Orvane {
namespace {

constexpr float LingerAfterHit = 0.1f;
constexpr float LingerAfterMiss = 0.5f;

bool IsOpaqueWhite(Color color) {
    // The squared length of the difference is compared, so colours less than about 0.00001 apart
    // count as equal. Alpha takes part: a half-transparent white is not opaque white and gets
    // recoloured.
    const Color off = color - White;
    return off.r * off.r + off.g * off.g + off.b * off.b + off.a * off.a < 1e-10f;
}

}  // namespace

void Ammo::OnContact(Collider& other) {
    if (IsDoomed()) return;

    if (People* person = AsHittable(other.Object())) {
        Hit(*person);
        // The person touched has been hit on the line above, so the blast leaves them out.
        if (isExplosiveAmmo) Explode(person);
        Object().DestroyAfter(LingerAfterHit);
        Sounds::Play("Hitmarker");
    } else if (!isExplosiveAmmo) {
        ScheduleUnSpawn();
    } else if (Explode(nullptr)) {
        Object().Destroy();
        Sounds::Play("Hitmarker");
    } else {
        Object().DestroyAfter(LingerAfterMiss);
    }
}

bool Ammo::Explode(const People* spared) {
    bool anybodyInRange = false;
    for (const Ref<People>& person : GAME->map->peoples) {
        if (person == spared || Distance(person->Position(), Position()) > explosiveRange) continue;
        // Set before the check for who can be hit, so a person in range who can't be hit still
        // makes the result true.
        anybodyInRange = true;
        if (AsHittable(person->Object())) Hit(*person);
    }
    return anybodyInRange;
}

void Ammo::ChangeColor() {
    const auto& effects = Object().Get<ProjectileEffects>();
    // Starts afresh, so a second call doesn't list the same systems twice.
    particleSystems.clear();
    for (const auto& root : {effects.impactParticle, effects.muzzleParticle, effects.projectileParticle}) {
        if (!root) continue;
        // Inactive children are included, so an effect that is switched on later has the colour
        // too.
        for (ParticleSystem* system : root->FindAllInChildren<ParticleSystem>(Inactive::Include)) {
            particleSystems.emplace_back(system);
        }
    }
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (!system->colorOverLifetime) continue;
        for (auto& key : system->colorOverLifetime->colorKeys) {
            if (!IsOpaqueWhite(key.color)) key.color = arrowColors[arrowType];
        }
    }
}

}  // namespace Orvane
