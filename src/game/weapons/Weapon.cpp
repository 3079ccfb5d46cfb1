/*
 * Gives the weapon in hand, whichever weapon is starting, the second sorted arrow; fewer than two
 * make `at` throw.
 */
#include "game/weapons/Weapon.h"

#include "game/weapons/Player.h"

namespace Orvane {

void Weapon::OnStart() {
    const ArrowPtr second = PLAYER->unlockManager->SortedArrows().at(1);
    Weapon& inHand = *PLAYER->currentWeapon;
    inHand.arrowType = second->arrowType;
    if (inHand.icon) inHand.icon->sprite = second->arrowIcon;
}

}  // namespace Orvane
