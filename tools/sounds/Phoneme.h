#pragma once

#include <array>

namespace Sounds {

/// What one letter of a syllable asks of the throat and mouth.
struct Phoneme {
    char letter;
    std::array<float, 3> formants;  ///< In Hz, for a man; zeroes borrow the mouth of the syllable's vowel.
    float level;                    ///< 0 to 1.
    float breath;                   ///< 0 is sung, 1 is whispered.
    float seconds;                  ///< 0 for a vowel: the vowels share what the consonants leave.

    bool IsVowel() const { return seconds == 0; }
};

/// Null for a letter that has no sound.
const Phoneme* FindPhoneme(char letter);

}  // namespace Sounds
