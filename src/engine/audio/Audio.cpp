/*
 * Connects the current world's mixer to a sound device, either the speakers or an in-memory
 * loopback. Both openers store the device in the mixer, and `RenderLoopback` reads it from there.
 */
#include "engine/audio/Audio.h"

#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace Engine::Audio {

void AddClipLoader() {
    Resources::AddLoader<AudioClip>(".wav", &OpenWavFile);
}

void OpenSpeakers() {
    Mixer& mixer = Mixer::Current();
    mixer.device = AudioDevice::OpenSpeakers();
    if (!mixer.device) Log::Warning("no sound device: playing without sound");
}

void OpenLoopback() {
    Mixer& mixer = Mixer::Current();
    mixer.device = AudioDevice::OpenLoopback(LoopbackRate);
    if (!mixer.device) throw std::runtime_error("OpenAL offers no loopback device");
}

void RenderLoopback(std::span<float> stereo) {
    // `OpenLoopback` must have succeeded first, as the device pointer is used directly.
    Mixer::Current().device->Render(stereo);
}

}  // namespace Engine::Audio
