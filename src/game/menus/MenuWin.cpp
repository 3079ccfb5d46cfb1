/*
 * Showing the win screen also refreshes its unlock panel; the button goes home through an ad
 * break.
 */
#include "game/menus/MenuWin.h"

#include "game/menus/AdBreaks.h"

namespace Orvane {

void MenuWin::OnStart() {
    bNext->onClick.Add([] { AdBreaks::ThenEnter(Game::States::Home); });
}

void MenuWin::Display() {
    AMenu::Display();
    menuUnlock->Display();
}

}  // namespace Orvane
