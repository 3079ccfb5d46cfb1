#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orvane {

/// The sum, held at the ends of `int`: a stored number may be anything.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace Orvane
