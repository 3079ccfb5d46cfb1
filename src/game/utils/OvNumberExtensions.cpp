/*
 * Formats numbers for display by integer division, which cuts digits off instead of rounding.
 */
#include "game/utils/OvNumberExtensions.h"

#include <cstdlib>

#include <fmt/core.h>

namespace Orvane {

std::string OvFloatExtensions::ToStringTime(float that) {
    // Minutes do not roll over into hours: 3725.9 gives "62:05".
    const auto seconds = static_cast<int>(that);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string OvIntegerExtensions::ToStringWithSuffix(int that) {
    // The wider type holds the magnitude of the lowest int, and keeps the multiplication by ten
    // below from overflowing.
    const long long size = std::llabs(that);
    for (const auto& [unit, suffix] : {std::pair{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}) {
        if (size < unit) continue;
        const long long tenth = size * 10 / unit % 10;
        return tenth == 0 ? fmt::format("{}{}", that / unit, suffix)
                          : fmt::format("{}.{}{}", that / unit, tenth, suffix);
    }
    return std::to_string(that);
}

std::string OvIntegerExtensions::ToDisplay(int that) {
    return std::llabs(that) < 10'000 ? std::to_string(that) : ToStringWithSuffix(that);
}

}  // namespace Orvane
