/*
 * Builds clips around a function that fetches their samples; samples already in memory are wrapped
 * in one too.
 */
#include "engine/audio/AudioClip.h"

namespace Engine {

AudioClip::AudioClip(std::string clipName, int sampleRate, Samples samples)
    : AudioClip(std::move(clipName), sampleRate, samples.size(), nullptr) {
    // The move waits until the delegated constructor has been given the count.
    _read = [kept = std::move(samples)] { return kept; };
}

AudioClip::AudioClip(std::string clipName, int sampleRate, std::size_t sampleCount,
                     std::function<Samples()> read)
    : name(std::move(clipName)),
      _sampleRate(sampleRate),
      _seconds(static_cast<float>(sampleCount) / static_cast<float>(sampleRate)),
      _read(std::move(read)) {}

}  // namespace Engine
