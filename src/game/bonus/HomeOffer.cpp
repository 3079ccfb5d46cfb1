#include "game/bonus/HomeOffer.h"

#include "game/bonus/BonusMenu.h"
#include "game/core/Game.h"
#include "game/menus/MenuHome.h"

namespace Orvane {

// The screen is also active at load, before there is a level.
void HomeOffer::OnEnable() {
    if (GAME->map) GAME->menuHome->bonusMenu->Display();
}

// When the scene is torn down, the game may go first.
void HomeOffer::OnDisable() {
    if (GAME) GAME->menuHome->bonusMenu->Hide();
}

}  // namespace Orvane
