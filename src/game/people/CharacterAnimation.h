#pragma once

#include <string>

#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Plays the sounds that a model's clips call for, from where the model stands.
class CharacterAnimation : public OVBehaviour {
public:
    void SoundFootstep();
    void SoundKick();

private:
    void PlayHere(const std::string& name, float volume);
};

}  // namespace Orvane
