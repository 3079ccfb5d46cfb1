#pragma once

#include "content/people/Looks.h"
#include "engine/core/SceneObject.h"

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
Orvane::MenuLose& AddLoseScreen(Engine::SceneObject& canvas);
void AddLoadingScreen(Engine::SceneObject& canvas);

void AddLogo(Engine::SceneObject& screen);
Orvane::MissionManager& AddMissionPanel(Engine::SceneObject& screen, const Looks& looks);
Orvane::InfiniteScroll& AddAmmunitionBar(Engine::SceneObject& screen);

}  // namespace Content::Screens
