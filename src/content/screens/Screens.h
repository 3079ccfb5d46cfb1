#pragma once

#include "content/people/Looks.h"
#include "engine/core/SceneObject.h"

namespace Orvane {
class Game;
}

namespace Content {

/// Of the screens' canvas: above what a weapon draws, below the SDK's panels.
inline constexpr int ScreensSortOrder = 100;

/// Adds the canvas "Screens" with the home, in-game, win, lose and loading screens, and hands them to `game`.
void AddScreens(Engine::SceneObject& scene, Orvane::Game& game, const Looks& looks);

}  // namespace Content
