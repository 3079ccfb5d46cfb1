#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace Sounds {

inline constexpr int SampleRate = 44100;
inline constexpr float SampleSeconds = 1.0f / SampleRate;
inline constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

/// Pitches and filters are worked out anew once in so many samples.
inline constexpr std::size_t ControlStep = 16;

/// Mono samples; full scale is -1 to 1.
using Signal = std::vector<float>;

/// Values spread evenly over a sound's length and joined by straight lines.
using Contour = std::vector<float>;

inline std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

inline float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) * SampleSeconds;
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// `progress` runs from 0 to 1.
float ValueAt(const Contour& contour, float progress);

float Peak(const Signal& signal);
void Amplify(Signal& signal, float gain);

/// Adds `part` from that moment on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& part, float atSeconds);

/// Eases the start up from silence and the end down to it.
void FadeEnds(Signal& signal, float inSeconds, float outSeconds);

}  // namespace Sounds
