#include "sounds/Voice.h"

namespace Sounds {
namespace {

/// The upper formants do not move with the mouth.
constexpr std::array<float, 2> FixedFormants{3500, 4500};
constexpr std::array<float, 5> Bandwidths{110, 130, 180, 260, 320};

// How quickly each follows the script; the lag is what joins letters into speech.
constexpr float MouthSeconds = 0.016f;
constexpr float PitchSeconds = 0.014f;
constexpr float LevelSeconds = 0.011f;
constexpr float TailSeconds = 0.08f;

constexpr float JitterSemitones = 9;
constexpr float JitterHertz = 22;
constexpr float BreathHertz = 2500;

// A row of only five formants is muffled; this lifts the band that carries on a small speaker.
constexpr float PresenceHertz = 3200;
constexpr float PresenceGain = 2.5f;

constexpr float EvenOutSeconds = 0.008f;

/// What the speaker aims at during one control step.
struct Pose {
    std::array<float, 3> formants;
    float semitones;
    float level;
    float breath;
};

void Hold(std::vector<Pose>& script, float seconds, Pose pose) {
    script.insert(script.end(), SampleCount(seconds) / ControlStep, pose);
}

void AddSyllable(std::vector<Pose>& script, const Syllable& syllable) {
    float consonantSeconds = 0;
    float vowels = 0;
    std::array<float, 3> mouth{};
    for (const Phoneme& phoneme : syllable.phonemes) {
        consonantSeconds += phoneme.seconds;
        if (phoneme.IsVowel()) ++vowels;
        if (phoneme.IsVowel() && mouth[0] == 0) mouth = phoneme.formants;
    }
    // In a hurried syllable the consonants give way, so that the vowels keep half of it.
    const float consonantShare = std::min(consonantSeconds, syllable.seconds / 2);

    const std::size_t first = script.size();
    for (const Phoneme& phoneme : syllable.phonemes) {
        const float seconds = phoneme.IsVowel() ? (syllable.seconds - consonantShare) / vowels
                                                : phoneme.seconds * consonantShare / consonantSeconds;
        Hold(script, seconds,
             {phoneme.formants[0] > 0 ? phoneme.formants : mouth, 0, phoneme.level, phoneme.breath});
    }
    for (std::size_t i = first; i < script.size(); ++i) {
        const float progress = static_cast<float>(i - first) / static_cast<float>(script.size() - first);
        script[i].semitones = ValueAt(syllable.semitones, progress);
        // Every syllable runs out of air.
        script[i].level *= 1 - 0.6f * progress * progress * progress;
    }
}

void AddRest(std::vector<Pose>& script, float seconds) {
    if (script.empty()) return;
    Pose silent = script.back();
    silent.level = 0;
    Hold(script, seconds, silent);
}

void Follow(float& value, float target, float lagSeconds) {
    value += (target - value) * TimeOf(ControlStep) / lagSeconds;
}

std::vector<Pose> Perform(const std::vector<Syllable>& syllables) {
    std::vector<Pose> poses;
    for (const Syllable& syllable : syllables) {
        AddSyllable(poses, syllable);
        AddRest(poses, syllable.rest);
    }
    AddRest(poses, TailSeconds);
    if (poses.empty()) return poses;

    Pose now = poses.front();
    now.level = 0;
    for (Pose& pose : poses) {
        for (std::size_t i = 0; i < now.formants.size(); ++i)
            Follow(now.formants[i], pose.formants[i], MouthSeconds);
        Follow(now.semitones, pose.semitones, PitchSeconds);
        Follow(now.level, pose.level, LevelSeconds);
        Follow(now.breath, pose.breath, LevelSeconds);
        pose = now;
    }
    return poses;
}

class Throat {
public:
    Throat(const Layer& layer, unsigned seed) : _layer(layer), _noise(Wave::Noise, seed) {}

    void Shape(const Pose& pose, float hertz) {
        _hertz = hertz;
        _breath = std::lerp(_layer.breath, 1.0f, pose.breath);
        for (std::size_t i = 0; i < _formants.size(); ++i) {
            const bool moves = i < pose.formants.size();
            float centre = (moves ? pose.formants[i] : FixedFormants[i - pose.formants.size()]) / _layer.size;
            // A singer opens the jaw for a high note: a formant below the pitch would be lost.
            if (i == 0) centre = std::max(centre, hertz);
            _formants[i].Tune(centre, centre / (Bandwidths[i] + hertz / 8));
        }
    }

    /// A slow, small wander of the pitch, without which the voice sounds like an organ.
    float Jitter() { return JitterSemitones * _jitter(_noise.Next(0)); }

    float Next() {
        // A growl weakens every other pulse, and not quite in step.
        const float rattle = 1 + _layer.growl * _rattle.Next(_hertz * 0.47f);
        float sample = std::lerp(_buzz.Next(_hertz) * rattle, 2 * _hiss(_noise.Next(0)), _breath);
        for (Filter& formant : _formants) sample = formant(sample);
        return sample + PresenceGain * _presence(sample);
    }

private:
    const Layer& _layer;
    Oscillator _buzz{Wave::Saw};
    Oscillator _rattle{Wave::Triangle};
    Oscillator _noise;
    Filter _hiss{Filter::Pass::Low, BreathHertz};
    Filter _jitter{Filter::Pass::Low, JitterHertz};
    Filter _presence{Filter::Pass::Band, PresenceHertz, 1};
    std::array<Filter, Bandwidths.size()> _formants;
    float _hertz = 0;
    float _breath = 0;
};

/// Formants boost some pitches far more than others; this takes that out, so that the script sets the level.
void EvenOut(Signal& signal) {
    Signal power(signal.size());
    float mean = 0;
    const auto smooth = [&mean](float value) {
        return mean += (value - mean) * SampleSeconds / EvenOutSeconds;
    };
    for (std::size_t i = 0; i < signal.size(); ++i) power[i] = smooth(signal[i] * signal[i]);
    for (std::size_t i = signal.size(); i-- > 0;) signal[i] /= std::sqrt(smooth(power[i]) + 1e-9f);
}

}  // namespace

Signal Speak(const Layer& layer, float transposition, unsigned seed) {
    const std::vector<Pose> poses = Perform(layer.say);
    Throat throat(layer, seed);
    Signal signal(poses.size() * ControlStep);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float jitter = throat.Jitter();
        if (i % ControlStep == 0) {
            const Pose& pose = poses[i / ControlStep];
            const float semitones = pose.semitones + layer.vibrato.At(TimeOf(i)) + jitter;
            const float pitch = ValueAt(layer.pitch, TimeOf(i) / TimeOf(signal.size()));
            throat.Shape(pose, pitch * transposition * FromSemitones(semitones));
        }
        signal[i] = throat.Next();
    }
    EvenOut(signal);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= poses[i / ControlStep].level;
    return signal;
}

}  // namespace Sounds
