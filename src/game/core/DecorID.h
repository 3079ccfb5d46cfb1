/*
 * Lists the backgrounds a level can name; each value doubles as a position in the name table and
 * in the decor manager's list.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Orvane {

enum class DecorID {
    Beach,
    Church,
    Ice,
    School1,
    School2,
    Store,
    MapVille1,
    MapVille2,
    MapVille3,
    MapVille4,
    MapVille5,
    MapVille6,
};

// Kept by hand: too small a count fails to compile against the names, too large a one leaves empty
// names.
inline constexpr int DecorIDCount = 12;

inline constexpr std::array<std::string_view, DecorIDCount> DecorIDNames{
    "Beach",     "Church",    "Ice",       "School1",   "School2",   "Store",
    "MapVille1", "MapVille2", "MapVille3", "MapVille4", "MapVille5", "MapVille6"};

constexpr std::string_view ToString(DecorID id) {
    return DecorIDNames.at(static_cast<std::size_t>(id));
}

}  // namespace Orvane
