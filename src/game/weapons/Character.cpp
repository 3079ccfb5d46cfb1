/*
 * Turns the object smoothly toward a point a little below one person from the map's list.
 */
#include "game/weapons/Character.h"

#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/people/People.h"

namespace Orvane {

void Character::AutoShoot() {
    constexpr float AimBelow = 1.5f;
    constexpr float TurnSeconds = 0.8f;

    const auto& peoples = GAME->map->peoples;
    // The initial -1, or an index left over from a longer list, falls back to the first person.
    // With an empty list it becomes 0 and no turn starts.
    if (index < 0 || index >= std::ssize(peoples)) index = 0;
    if (!peoples.empty())
        Tweens::LookAt(Object(), peoples[index]->Position() - Axis::Up * AimBelow, TurnSeconds);
}

}  // namespace Orvane
