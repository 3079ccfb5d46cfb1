#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

/// A small generator whose draws depend on the seed alone, whatever the standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();

    /// Both ends included; `min` when the range is empty.
    int Int(int min, int max);

    /// Both ends included.
    float Float(float min = 0, float max = 1);

    Vec2 InUnitCircle();
    Vec3 InUnitSphere();

private:
    std::uint64_t _state;
};

}  // namespace Engine
