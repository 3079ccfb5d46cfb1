#pragma once

#include "sounds/Recipe.h"

namespace Sounds {

/// The layer's syllables, spoken by a buzz and a breath through a row of formants. `transposition` is a
/// ratio of pitches.
Signal Speak(const Layer& layer, float transposition, unsigned seed);

}  // namespace Sounds
