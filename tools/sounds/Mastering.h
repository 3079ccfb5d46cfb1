#pragma once

#include "sounds/Signal.h"

namespace Sounds {

/// Adds reverberation and its tail; `amount` runs from 0 (none) to 1 (a hall).
void AddRoom(Signal& signal, float amount);

/// Brings a clip to the loudness that all share, plus `trim` decibels, keeps its peaks clear of full scale,
/// and makes it start and end in silence.
void Master(Signal& signal, float trim);

}  // namespace Sounds
