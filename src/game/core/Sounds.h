#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Orvane {

/// How the game's components ask the sound manager for an effect.
namespace Sounds {

/// Each play draws its pitch from a range, so that a repeated sound does not grate.
struct PitchRange {
    float min;
    float max;

    float Draw() const;
};

inline constexpr PitchRange Varied{0.8f, 1.2f};
inline constexpr PitchRange SlightlyVaried{0.9f, 1.1f};
inline constexpr PitchRange AsRecorded{1, 1};

inline constexpr float DefaultGuardSeconds = 0.03f;

struct Options {
    float volume = 1;
    PitchRange pitch = Varied;
    std::string key;  ///< The same name with the same key is not replayed within `guardSeconds`.
    float guardSeconds = DefaultGuardSeconds;
};

void Play(const std::string& name, const Options& options = {});

/// `name` followed by a number drawn from 1 to `count`.
std::string AnyOf(std::string_view name, int count);

/// A guard key that no other component shares.
std::string KeyOf(const Engine::Component& component);

}  // namespace Sounds

}  // namespace Orvane
