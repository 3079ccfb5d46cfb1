#pragma once

#include "engine/core/Event.h"
#include "game/core/Game.h"

namespace Orvane {

/// The two ways in which a button costs an ad.
namespace AdBreaks {

/// Both go on after an opportunity for an interstitial, shown or not.
void Then(Action action);
void ThenEnter(Game::States state);

/// Runs `grant` only if a rewarded ad is watched to the end.
void ForReward(Action grant);

}  // namespace AdBreaks

}  // namespace Orvane
