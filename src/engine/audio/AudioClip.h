#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A mono sound. Its length is known from the start; its samples are fetched only when a device needs them.
class AudioClip {
public:
    using Samples = std::vector<std::int16_t>;

    std::string name;

    AudioClip(std::string clipName, int sampleRate, Samples samples);
    AudioClip(std::string clipName, int sampleRate, std::size_t sampleCount, std::function<Samples()> read);

    /// In samples a second.
    int SampleRate() const { return _sampleRate; }

    /// The length at pitch 1.
    float Seconds() const { return _seconds; }

    Samples ReadSamples() const { return _read(); }

private:
    int _sampleRate;
    float _seconds;
    std::function<Samples()> _read;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
