#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Orvane {

/// The feeling a projectile carries and the state of a person. `Default` is an idle person, or a firearm with
/// nothing loaded. Effects, voices and icons are indexed by these values, so they must not move.
enum class ArrowType { Default, Love, Sad, Angry, Vomit, Clown, Cool, Devil, Scary, Happy, Angel, Hungry };

inline constexpr int ArrowTypeCount = 12;

inline constexpr std::array<std::string_view, ArrowTypeCount> ArrowTypeNames{
    "Default", "Love",  "Sad",   "Angry", "Vomit", "Clown",
    "Cool",    "Devil", "Scary", "Happy", "Angel", "Hungry"};

constexpr std::string_view ToString(ArrowType type) {
    return ArrowTypeNames.at(static_cast<std::size_t>(type));
}

/// One `T` for each feeling.
template <class T>
struct PerFeeling {
    std::array<T, ArrowTypeCount> entries{};

    T& operator[](ArrowType type) { return entries.at(static_cast<std::size_t>(type)); }
    const T& operator[](ArrowType type) const { return entries.at(static_cast<std::size_t>(type)); }
};

}  // namespace Orvane
