/*
 * Plays effects by name through the sound manager, drawing a new pitch from the caller's range for
 * each call, and builds numbered names and per-component keys.
 */
#include "game/core/Sounds.h"

#include "engine/core/Random.h"
#include "zendra/core/OVManager.h"
#include "zendra/sound/SoundManager.h"

namespace Orvane {

float Sounds::PitchRange::Draw() const {
    return Random::Float(min, max);
}

void Sounds::Play(const std::string& name, const Options& options) {
    Zendra::OVManager::instance->soundManager->PlayEffect(name, options.volume, options.pitch.Draw(),
                                                          options.key, options.guardSeconds);
}

// Variants count from 1: "Lose" with 2 gives Lose1 or Lose2.
std::string Sounds::AnyOf(std::string_view name, int count) {
    return std::string(name) + std::to_string(Random::Int(1, count));
}

std::string Sounds::KeyOf(const Component& component) {
    return std::to_string(component.InstanceId());
}

}  // namespace Orvane
