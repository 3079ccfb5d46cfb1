/*
 * Maps a letter to its sound by searching a constant table. Callers get a pointer into that table,
 * which stays valid for the whole run and is not theirs to free.
 */
#include "sounds/Phoneme.h"

#include <algorithm>

namespace Sounds {
namespace {

// Case matters: 'H' has no length of its own, so it counts as a vowel and stretches with the
// syllable, while 'h' is a short consonant. Both have zero formants and need another letter to
// supply the mouth.
constexpr Phoneme Phonemes[] = {
    {'a', {760, 1220, 2550}, 1.0f, 0, 0},   // father
    {'e', {540, 1850, 2520}, 0.95f, 0, 0},  // bed
    {'i', {300, 2250, 3000}, 0.8f, 0, 0},   // see
    {'o', {500, 860, 2450}, 1.0f, 0, 0},    // more
    {'u', {330, 780, 2300}, 0.8f, 0, 0},    // too
    {'U', {600, 1200, 2450}, 0.95f, 0, 0},  // cup
    {'R', {460, 1300, 1650}, 0.85f, 0, 0},  // fur
    {'M', {260, 1000, 2200}, 0.65f, 0, 0},  // a hum
    {'H', {0, 0, 0}, 0.3f, 1, 0},           // a sigh or a gasp
    {'h', {0, 0, 0}, 0.22f, 1, 0.05f},
    {'w', {300, 620, 2200}, 0.55f, 0, 0.06f},
    {'y', {270, 2200, 3000}, 0.55f, 0, 0.055f},
    {'l', {350, 1050, 2800}, 0.55f, 0, 0.05f},
    {'r', {340, 1100, 1450}, 0.6f, 0, 0.055f},
    {'m', {240, 900, 2200}, 0.4f, 0, 0.06f},
    {'n', {240, 1550, 2600}, 0.4f, 0, 0.05f},
    {'b', {190, 750, 2100}, 0.1f, 0, 0.04f},
    {'d', {190, 1700, 2650}, 0.1f, 0, 0.035f},
    {'g', {210, 1900, 2200}, 0.12f, 0.2f, 0.04f},
    {'p', {350, 800, 2100}, 0.04f, 1, 0.045f},
    {'k', {350, 1900, 2300}, 0.1f, 1, 0.045f},
};

}  // namespace

const Phoneme* FindPhoneme(char letter) {
    const Phoneme* found = std::ranges::find(Phonemes, letter, &Phoneme::letter);
    return found == std::end(Phonemes) ? nullptr : found;
}

}  // namespace Sounds
