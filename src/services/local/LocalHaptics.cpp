/*
 * Translates each preset into a strength and a length in seconds, journals it and sets off one
 * rumble. Presets differ in both values: a rigid impact is full strength for 0.04 s, a soft one
 * 0.2 for 0.15 s.
 */
#include "services/local/LocalHaptics.h"

#include "engine/platform/Rumble.h"

namespace Services {
namespace {

struct Pulse {
    float strength;
    float seconds;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.3f, 0.03f};
        case HapticPreset::Success: return {0.6f, 0.2f};
        case HapticPreset::Warning: return {0.8f, 0.25f};
        case HapticPreset::Failure: return {1, 0.4f};
        case HapticPreset::LightImpact: return {0.35f, 0.05f};
        case HapticPreset::MediumImpact: return {0.65f, 0.08f};
        case HapticPreset::HeavyImpact: return {1, 0.15f};
        case HapticPreset::RigidImpact: return {1, 0.04f};
        case HapticPreset::SoftImpact: return {0.2f, 0.15f};
    }
    // Reached only by a value outside the enumerators, which gives zero strength for zero seconds.
    return {};
}

}  // namespace

void LocalHaptics::Play(HapticPreset preset) {
    _context.journal.Write("haptics", "Play", {{"preset", std::string(NameOf(preset))}});
    const Pulse pulse = PulseOf(preset);
    Engine::Rumble(pulse.strength, pulse.seconds);
}

}  // namespace Services
