/*
 * Puts itself in the mixer's single listener slot when enabled, displacing any earlier one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"

namespace Engine {

void AudioListener::OnEnable() {
    Mixer::Current().listener = *this;
}

}  // namespace Engine
