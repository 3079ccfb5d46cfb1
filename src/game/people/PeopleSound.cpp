/*
 * Gives a person a voice by drawing a sound name for the feeling and gender and playing it.
 * OnCreate binds the methods into PlaySound, through which a feeling's sound can be called by
 * index. Most go through SetSoundDetails for the name and Say for playback, which puts the sounds
 * under this component's own key.
 */
#include "game/people/PeopleSound.h"

namespace Orvane {
namespace {

constexpr float LongGuardSeconds = 1;
constexpr float SplashDelay = 1;

/// Both genders share the retching sounds.
constexpr Sounds::PitchRange WomanRetching{1.4f, 1.8f};

}  // namespace

void PeopleSound::OnCreate() {
    OVBehaviour::OnCreate();
    // The order must match the values of ArrowType, because the loop below uses the same index for
    // both lists.
    constexpr std::array Voices{
        &PeopleSound::PlaySoundDefault, &PeopleSound::PlaySoundLove,  &PeopleSound::PlaySoundSad,
        &PeopleSound::PlaySoundAngry,   &PeopleSound::PlaySoundVomit, &PeopleSound::PlaySoundClown,
        &PeopleSound::PlaySoundCool,    &PeopleSound::PlaySoundDevil, &PeopleSound::PlaySoundScary,
        &PeopleSound::PlaySoundHappy,   &PeopleSound::PlaySoundAngel, &PeopleSound::PlaySoundHungry};
    for (int i = 0; i < ArrowTypeCount; ++i) PlaySound.entries[i] = std::bind_front(Voices[i], this);
}

void PeopleSound::PlaySoundLove(bool isMan) {
    Say(SetSoundDetails(isMan, "Glad", 5), {.guardSeconds = LongGuardSeconds});
}

void PeopleSound::PlaySoundSad(bool isMan) {
    Say(SetSoundDetails(isMan, "Crying", 4), {.guardSeconds = LongGuardSeconds});
}

// One key for everybody, so that an angry crowd does not roar the same line in chorus.
void PeopleSound::PlaySoundAngry(bool isMan) {
    Sounds::Play(SetSoundDetails(isMan, "Angry", 6), {.key = "angry", .guardSeconds = LongGuardSeconds});
}

void PeopleSound::PlaySoundVomit(bool isMan) {
    Say(Sounds::AnyOf("VomitMale", 5), {.pitch = isMan ? Sounds::Varied : WomanRetching});
    // The splash follows the retching by a second and shares its key, as both go through Say.
    InvokeCallback(SplashDelay, [this] { Say(Sounds::AnyOf("SplashVomit", 5)); });
}

void PeopleSound::PlaySoundClown(bool isMan) {
    Say(SetSoundDetails(isMan, "Laugh", 5));
}

void PeopleSound::PlaySoundCool(bool isMan) {
    Say(SetSoundDetails(isMan, "Glad", 5));
}

void PeopleSound::PlaySoundDevil(bool isMan) {
    Say(SetSoundDetails(isMan, "DemonLaugh", 8));
}

void PeopleSound::PlaySoundScary(bool isMan) {
    Say(SetSoundDetails(isMan, "Surprise", 6));
}

void PeopleSound::PlaySoundHappy(bool isMan) {
    Say(SetSoundDetails(isMan, "Glad", 5));
}

void PeopleSound::PlaySoundAngel(bool isMan) {
    Say("Mind", {.pitch = Sounds::AsRecorded});
    // The counts are one above the number of variants: a man draws from 2, a woman from 7.
    Say(SetSoundDetails(isMan, "Satisfying", isMan ? 3 : 8));
}

void PeopleSound::PlaySoundHungry(bool isMan) {
    Say(SetSoundDetails(isMan, "Hungry", 5));
}

std::string PeopleSound::SetSoundDetails(bool isMan, const std::string& sound, int number) {
    // "Glad" with 5 for a man draws among four variants of "GladMan". The vomit sounds call AnyOf
    // directly, so their 5 means five.
    return Sounds::AnyOf(sound + (isMan ? "Man" : "Woman"), number - 1);
}

void PeopleSound::Say(const std::string& name, Sounds::Options options) const {
    // Overwrites any key the caller has set; a sound that needs a shared key must call
    // Sounds::Play itself, as the angry one does.
    options.key = Sounds::KeyOf(*this);
    Sounds::Play(name, options);
}

}  // namespace Orvane
