/*
 * Collects pixel coverage and widens the collected shape by stamping a round brush on its edge
 * pixels. The result has the same size as the source, so a margin that reaches past the border is
 * cut off.
 */
#include "engine/ui/Coverage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Coverage::Add(int x, int row, float amount) {
    if (Holds(x, row)) _values[Index(x, row)] = std::min(At(x, row) + amount, 1.0f);
}

Coverage Coverage::Grown(float radius) const {
    Coverage grown = *this;
    if (radius <= 0) return grown;

    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<float> brush;
    brush.reserve(static_cast<std::size_t>(side) * side);
    for (int i = 0; i < side * side; ++i) {
        // What is left of the radius at each distance from the centre. For a radius of 2.5, a full
        // pixel gives 1 - 0.5 = 0.5 at distance 3, and full coverage at distance 2.
        brush.push_back(radius - static_cast<float>(std::hypot(i % side - reach, i / side - reach)));
    }

    // An edge pixel's coverage says how far the shape reaches into it, which keeps the margin smooth.
    const auto stamp = [&](int centerX, int centerRow) {
        // Read from the source, not from `grown`, so that no stamp spreads another one further.
        const float own = At(centerX, centerRow);
        for (int row = std::max(centerRow - reach, 0); row <= std::min(centerRow + reach, _height - 1);
             ++row) {
            for (int x = std::max(centerX - reach, 0); x <= std::min(centerX + reach, _width - 1); ++x) {
                const float margin = brush[(row - centerRow + reach) * side + x - centerX + reach];
                float& value = grown._values[Index(x, row)];
                value = std::max(value, std::min(own + margin, 1.0f));
            }
        }
    };
    for (int row = 0; row < _height; ++row) {
        for (int x = 0; x < _width; ++x) {
            if (IsOnEdge(x, row)) stamp(x, row);
        }
    }
    return grown;
}

bool Coverage::IsOnEdge(int x, int row) const {
    // Outside counts as 0, so covered pixels along the border are edges too.
    return At(x, row) > 0 && std::min({At(x - 1, row), At(x + 1, row), At(x, row - 1), At(x, row + 1)}) < 1;
}

}  // namespace Engine
