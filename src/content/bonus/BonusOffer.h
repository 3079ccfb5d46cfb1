#pragma once

#include "game/menus/MenuHome.h"

namespace Content {

/// Adds the offer above the home screen's play button, and has it come and go with that screen.
void AddBonusOffer(Orvane::MenuHome& home);

}  // namespace Content
