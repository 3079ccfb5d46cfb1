#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sounds/Filter.h"
#include "sounds/Oscillator.h"
#include "sounds/Phoneme.h"

namespace Sounds {

struct Wobble {
    float hertz = 0;
    float depth = 0;

    /// Swings between plus and minus `depth`.
    float At(float seconds) const { return depth == 0 ? 0 : depth * std::sin(TwoPi * hertz * seconds); }
};

struct Syllable {
    std::vector<Phoneme> phonemes;  ///< At least one is a vowel.
    float seconds;
    Contour semitones;  ///< From the layer's pitch.
    float rest;         ///< The seconds of silence that follow.
};

/// One part of a sound. The README of assets/sounds describes the fields.
struct Layer {
    Wave wave = Wave::Sine;
    float at = 0;
    float seconds = 0.2f;
    float gain = 1;
    Contour pitch{440};
    Wobble vibrato;

    float attack = 0.003f;
    float decay = 0;
    float release = 0.02f;
    Wobble tremolo;

    Contour lowpass;
    Contour bandpass;
    Contour highpass;
    float resonance = Filter::Flat;

    std::vector<std::optional<float>> notes{0.0f};
    float step = 0.1f;

    std::vector<Syllable> say;
    float size = 1;
    float breath = 0.05f;
    float growl = 0;
};

/// All that it takes to render one clip.
struct Recipe {
    std::string name;
    std::vector<Layer> layers;
    float room = 0;
    float trim = 0;
};

/// The message is one line: "file: field: problem".
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The clip that a file's text describes, named after the file, or its variants, numbered from 1.
std::vector<Recipe> ParseRecipes(const std::string& file, const std::string& text);

}  // namespace Sounds
