#pragma once

#include "content/people/Looks.h"
#include "content/ui/Layout.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Button;
}

namespace Services {
class SurfaceAds;
}

namespace Orvane {
class InfiniteScroll;
class MenuGame;
class MenuHome;
class MenuLose;
class MenuWin;
class MissionManager;
}  // namespace Orvane

/// Each adds one child to its first argument.
namespace Content::Screens {

Orvane::MenuHome& AddHomeScreen(Engine::SceneObject& canvas);
Orvane::MenuGame& AddGameScreen(Engine::SceneObject& canvas, const Looks& looks);
Orvane::MenuWin& AddWinScreen(Engine::SceneObject& canvas);
Orvane::MenuLose& AddLoseScreen(Engine::SceneObject& canvas, Services::SurfaceAds& adNetwork);
void AddLoadingScreen(Engine::SceneObject& canvas);

void AddLogo(Engine::SceneObject& screen);

/// A framed 16:9 slot that the first in-world ad network fills; it hides with its frame while it has no ad.
void AddAdSlot(Engine::SceneObject& screen, const Ui::Box& box, Services::SurfaceAds& network);
Orvane::MissionManager& AddMissionPanel(Engine::SceneObject& screen, const Looks& looks);
Orvane::InfiniteScroll& AddAmmunitionBar(Engine::SceneObject& screen);

/// The home screen's two panels, closed.
Engine::SceneObject& AddSkinShop(Engine::SceneObject& screen);
void AddBank(Engine::SceneObject& screen, Engine::Button& opener);

/// The in-game screen's two tutorial overlays.
void AddAimingHint(Engine::SceneObject& screen);
void AddBarHint(Engine::SceneObject& screen, const Engine::SceneObject& bar);

}  // namespace Content::Screens
