#pragma once

#include <string>

#include "sounds/Signal.h"

namespace Sounds {

/// The bytes of a 16-bit mono PCM file.
std::string EncodeWav(const Signal& signal);

}  // namespace Sounds
