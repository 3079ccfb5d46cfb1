#pragma once

#include "sounds/Recipe.h"

namespace Sounds {

/// The finished clip. The same recipe always gives the same samples.
Signal Render(const Recipe& recipe);

}  // namespace Sounds
