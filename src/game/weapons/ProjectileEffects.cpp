/*
 * Moves a burst to the projectile's own parent before activating it, so that it can outlast the
 * projectile.
 */
#include "game/weapons/ProjectileEffects.h"

namespace Orvane {

void ProjectileEffects::SetOff(const Ref<SceneObject>& burst) {
    constexpr float BurstSeconds = 2;

    if (!burst || burst->IsActive()) return;
    burst->SetParent(Object().Parent());
    burst->SetActive(true);
    burst->DestroyAfter(BurstSeconds);
}

}  // namespace Orvane
