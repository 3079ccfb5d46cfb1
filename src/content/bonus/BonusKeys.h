#pragma once

#include <array>

namespace Content {

/// A bonus's key is the name that players see, and what a level excludes it by.
namespace BonusKeys {

inline constexpr const char* Pistol = "Pistol";
inline constexpr const char* Rifle = "Rifle";
inline constexpr const char* Grenade = "Grenade";

inline constexpr std::array Weapons{Pistol, Rifle, Grenade};

}  // namespace BonusKeys

}  // namespace Content
