/*
 * Plays a character's footsteps and kicks at its own object, both through PlayHere, which fixes
 * the hearing distance and leaves the clip name and volume to the caller.
 */
#include "game/people/CharacterAnimation.h"

#include "game/core/Sounds.h"
#include "zendra/core/OVManager.h"
#include "zendra/sound/SoundManager.h"

namespace Orvane {
namespace {

constexpr float FootstepVolume = 0.1f;
constexpr float KickVolume = 0.5f;
constexpr float HearingDistance = 50;

}  // namespace

void CharacterAnimation::SoundFootstep() {
    PlayHere(Sounds::AnyOf("Footstep_Concrete", 4), FootstepVolume);
}

void CharacterAnimation::SoundKick() {
    PlayHere(Sounds::AnyOf("Kick", 3), KickVolume);
}

void CharacterAnimation::PlayHere(const std::string& name, float volume) {
    // The key is made from this component and not from the clip name, so footsteps and kicks pass
    // the same one.
    OVMANAGER->soundManager->PlayEffect(name, volume, Sounds::Varied.Draw(), Object(), HearingDistance, false,
                                        Sounds::KeyOf(*this), Sounds::DefaultGuardSeconds);
}

}  // namespace Orvane
