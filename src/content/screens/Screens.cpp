/*
 * Builds the menu canvas in one call: each builder adds its subtree under the same canvas, and
 * `game` keeps the menus that four of them return.
 */
#include "content/screens/Screens.h"

#include "content/screens/ScreenBuilders.h"
#include "content/ui/Layout.h"
#include "game/core/Game.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuWin.h"

namespace Content {

void AddScreens(Engine::SceneObject& scene, Orvane::Game& game, const Looks& looks,
                Services::SurfaceAds& adNetwork) {
    Engine::SceneObject& canvas = Ui::MakeScreen(scene.AddChild("Screens"), ScreensSortOrder).Object();
    game.menuHome = Screens::AddHomeScreen(canvas);
    game.menuGame = Screens::AddGameScreen(canvas, looks);
    game.menuWin = Screens::AddWinScreen(canvas);
    game.menuLose = Screens::AddLoseScreen(canvas, adNetwork);
    // Added last, so it is the last sibling and lies over the other four screens.
    Screens::AddLoadingScreen(canvas);
}

}  // namespace Content
