/*
 * Gives a mixed clip its room and its final level. The room is a bank of parallel echoes, summed
 * and then smeared by diffusers in series, and is added on top of the dry sound. Mastering filters
 * first, then measures, amplifies, limits, trims and fades; each step relies on the one before it.
 */
#include "sounds/Mastering.h"

#include "sounds/Filter.h"

namespace Sounds {
namespace {

// Delays in samples, without common factors so that their echoes never line up.
constexpr std::size_t EchoDelays[] = {1117, 1277, 1423, 1559, 1693, 1867};
constexpr std::size_t DiffuserDelays[] = {557, 337, 223};
constexpr float DiffuserGain = 0.6f;
constexpr float RoomDamping = 0.35f;
constexpr float LongestTailSeconds = 1.5f;

constexpr float RumbleHertz = 45;
constexpr float HarshHertz = 9000;
constexpr float LoudnessWindowSeconds = 0.1f;
constexpr float LoudnessDecibels = -16;
constexpr float CeilingDecibels = -1.5f;
constexpr float KneeDecibels = -6;
constexpr float SilenceDecibels = -56;
constexpr float FadeInSeconds = 0.0015f;
constexpr float FadeOutSeconds = 0.015f;

// A feedback comb: each echo feeds the next through a one-pole low-pass, so later echoes grow
// duller. The first `delay` samples stay silent, and a signal no longer than that yields silence.
Signal Echo(const Signal& dry, std::size_t delay, float feedback) {
    Signal echo(dry.size());
    float damped = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        damped = std::lerp(echo[i - delay], damped, RoomDamping);
        echo[i] = dry[i - delay] + feedback * damped;
    }
    return echo;
}

// An all-pass: it multiplies the echoes without favouring any pitch. `line` is a ring, so the slot
// about to be overwritten holds the value from `delay` samples ago.
void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = signal[i] + DiffuserGain * delayed;
        signal[i] = delayed - DiffuserGain * line[i % delay];
    }
}

/// The RMS of the loudest moment.
float Loudness(const Signal& signal) {
    // The sum slides along the clip, but always divides by a whole window, so a steady clip a
    // quarter as long reads at half its RMS.
    const std::size_t window = SampleCount(LoudnessWindowSeconds);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        highest = std::max(highest, energy);
    }
    return static_cast<float>(std::sqrt(highest / static_cast<double>(window)));
}

void RoundOffPeaks(Signal& signal) {
    const float knee = FromDecibels(KneeDecibels);
    const float headroom = FromDecibels(CeilingDecibels) - knee;
    for (float& sample : signal) {
        const float excess = std::abs(sample) - knee;
        // Bends smoothly from the knee towards the ceiling without passing it: with the knee at
        // 0.501 and the ceiling at 0.841, a sample of 1 becomes about 0.807.
        if (excess > 0) sample = std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
    }
}

}  // namespace

void AddRoom(Signal& signal, float amount) {
    if (amount == 0) return;
    // The tail must be there before the echoes are made, as they come out no longer than their
    // input.
    signal.resize(signal.size() + SampleCount(std::lerp(0.3f, LongestTailSeconds, amount)));
    Signal wet;
    for (const std::size_t delay : EchoDelays)
        MixInto(wet, Echo(signal, delay, std::lerp(0.5f, 0.85f, amount)), 0);
    for (const std::size_t delay : DiffuserDelays) Diffuse(wet, delay);
    Amplify(wet, amount / std::size(EchoDelays));
    MixInto(signal, wet, 0);
}

void Master(Signal& signal, float trim) {
    Filter(Filter::Pass::High, RumbleHertz).Apply(signal);
    Filter(Filter::Pass::Low, HarshHertz).Apply(signal);
    if (const float loudness = Loudness(signal); loudness > 0) {
        Amplify(signal, FromDecibels(LoudnessDecibels + trim) / loudness);
    }
    RoundOffPeaks(signal);

    const float silence = FromDecibels(SilenceDecibels);
    while (!signal.empty() && std::abs(signal.back()) < silence) signal.pop_back();
    // Follows the trimming, so that the fade falls on the end that is left.
    FadeEnds(signal, FadeInSeconds, FadeOutSeconds);
}

}  // namespace Sounds
