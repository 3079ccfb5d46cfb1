/*
 * Names the haptic presets and declares the service that plays them.
 */
#pragma once

#include <array>
#include <string_view>

#include "services/Service.h"

namespace Services {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

constexpr std::string_view NameOf(HapticPreset preset) {
    // The order must match the enumerators, whose values are the indices: `Warning` is 2 and takes
    // the third name. A value past the end makes `at` throw.
    constexpr std::array Names{"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                               "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
    return Names.at(static_cast<std::size_t>(preset));
}

class Haptics : public Service {
public:
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace Services
