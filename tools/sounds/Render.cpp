/*
 * Renders a recipe note by note into one mix, then adds the room and masters the whole. Each note
 * is oscillated or spoken, filtered, shaped by its envelope and brought to its layer's gain before
 * it is mixed in. All randomness comes from the recipe's name, so renaming a clip changes its
 * noise.
 */
#include "sounds/Render.h"

#include "sounds/Mastering.h"
#include "sounds/Voice.h"

namespace Sounds {
namespace {

Signal Oscillate(const Layer& layer, float transposition, unsigned seed) {
    Oscillator oscillator(layer.wave, seed);
    Signal signal(SampleCount(layer.seconds));
    float hertz = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Pitch is held for 16 samples at a time, which spares the powers and sines in between.
        if (i % ControlStep == 0) {
            const float vibrato = FromSemitones(layer.vibrato.At(TimeOf(i)));
            hertz = ValueAt(layer.pitch, TimeOf(i) / layer.seconds) * transposition * vibrato;
        }
        signal[i] = oscillator.Next(hertz);
    }
    return signal;
}

void Sweep(Signal& signal, Filter::Pass pass, const Contour& cutoff, float transposition, float resonance) {
    if (cutoff.empty()) return;
    Filter filter(pass);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % ControlStep == 0) {
            // Cutoffs move with the note: 800 Hz becomes 1600 for a note 12 semitones up.
            filter.Tune(ValueAt(cutoff, TimeOf(i) / TimeOf(signal.size())) * transposition, resonance);
        }
        signal[i] = filter(signal[i]);
    }
}

void ApplyEnvelope(Signal& signal, const Layer& layer) {
    const float decayPerSample = layer.decay > 0 ? std::exp(-SampleSeconds / layer.decay) : 1;
    float level = 1;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= level * (1 + layer.tremolo.At(TimeOf(i)));
        // The level holds through the attack and then falls to about 37% in every `decay` seconds;
        // a decay of 0 keeps it steady.
        if (TimeOf(i) >= layer.attack) level *= decayPerSample;
    }
    FadeEnds(signal, layer.attack, layer.release);
}

Signal RenderNote(const Layer& layer, float semitones, unsigned seed) {
    const float transposition = FromSemitones(semitones);
    Signal note =
        layer.say.empty() ? Oscillate(layer, transposition, seed) : Speak(layer, transposition, seed);
    Sweep(note, Filter::Pass::Low, layer.lowpass, transposition, layer.resonance);
    Sweep(note, Filter::Pass::Band, layer.bandpass, transposition, layer.resonance);
    Sweep(note, Filter::Pass::High, layer.highpass, transposition, layer.resonance);
    ApplyEnvelope(note, layer);
    // Comes after filters and envelope, so that `gain` is the note's true peak whatever they did
    // to it. A silent note would divide by zero.
    if (const float peak = Peak(note); peak > 0) Amplify(note, layer.gain / peak);
    return note;
}

/// FNV-1a: unlike `std::hash`, the same with every compiler.
unsigned SeedOf(const std::string& name) {
    unsigned hash = 2166136261U;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619U;
    return hash;
}

}  // namespace

Signal Render(const Recipe& recipe) {
    std::mt19937 seeds(SeedOf(recipe.name));
    Signal mix;
    for (const Layer& layer : recipe.layers) {
        float at = layer.at;
        for (const std::optional<float>& note : layer.notes) {
            if (note) MixInto(mix, RenderNote(layer, *note, static_cast<unsigned>(seeds())), at);
            // A rest takes its step too, but draws no seed.
            at += layer.step;
        }
    }
    // Precedes mastering, so that the tail counts towards the loudness and gets trimmed and faded.
    AddRoom(mix, recipe.room);
    Master(mix, recipe.trim);
    return mix;
}

}  // namespace Sounds
