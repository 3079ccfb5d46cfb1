#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// The clip in a 16-bit mono PCM file, named after it. Only the header is read now; the samples stay on
/// disk until they are asked for. Throws `AssetError`.
AudioClip OpenWavFile(const std::string& file);

}  // namespace Engine
