#pragma once

#include "content/people/Looks.h"
#include "engine/core/SceneObject.h"

namespace Orvane {
class Game;
}

namespace Services {
class SurfaceAds;
}

namespace Content {

/// Of the screens' canvas: above what a weapon draws, below the SDK's panels.
inline constexpr int ScreensSortOrder = 100;

/// Adds the canvas "Screens" with the home, in-game, win, lose and loading screens, and hands them to `game`.
/// The lose screen carries an ad slot of `adNetwork`.
void AddScreens(Engine::SceneObject& scene, Orvane::Game& game, const Looks& looks,
                Services::SurfaceAds& adNetwork);

}  // namespace Content
