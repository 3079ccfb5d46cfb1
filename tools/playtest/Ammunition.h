#pragma once

#include "game/core/ArrowType.h"

namespace Playtest {

class Session;

/// Taps the bar's button that shows the feeling's icon, scrolling the bar until that button is in view.
/// False when no such button can be pressed.
bool ChooseAmmunition(Session& session, Orvane::ArrowType feeling);

}  // namespace Playtest
