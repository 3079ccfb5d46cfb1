#pragma once

#include "game/currency/CurrencyManager.h"

namespace Content {

Engine::SpritePtr CurrencyIcon(Orvane::CurrencyType type);

/// Makes `root` the scene's currency manager, with gold and gems.
void BuildCurrencies(Engine::SceneObject& root);

}  // namespace Content
