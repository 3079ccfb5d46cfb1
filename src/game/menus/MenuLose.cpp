/*
 * Retrying goes home through an ad break, while the arrow button grants a refill for a rewarded ad
 * and resumes the same level.
 */
#include "game/menus/MenuLose.h"

#include "game/core/Map.h"
#include "game/menus/AdBreaks.h"
#include "game/menus/MenuGame.h"

namespace Orvane {

void MenuLose::OnStart() {
    bRetry->onClick.Add([] { AdBreaks::ThenEnter(Game::States::Home); });
    bMoreArrow->onClick.Add([] { AdBreaks::ForReward(Continue); });
}

void MenuLose::Continue() {
    GAME->map->RefillArrows();
    GAME->menuLose->Hide();
    GAME->SetState(Game::States::Playing);
    GAME->menuGame->Display();
}

}  // namespace Orvane
