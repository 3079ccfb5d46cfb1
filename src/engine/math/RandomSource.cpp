/*
 * Derives each draw from Bits, so equal seeds and an equal order of calls give equal values.
 */
#include "engine/math/RandomSource.h"

#include "engine/math/Scalar.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the full int range has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float RandomSource::Float(float min, float max) {
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    // A float holds 24 bits exactly, and the largest draw divides to 1, so `max` can occur.
    return Lerp(min, max, static_cast<float>(Bits() & Steps) / Steps);
}

Vec2 RandomSource::InUnitCircle() {
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        // Rejecting the square's corners keeps the density even, but the number of draws used
        // varies.
        if (glm::dot(point, point) < 1) return point;
    }
}

Vec3 RandomSource::InUnitSphere() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) < 1) return point;
    }
}

}  // namespace Engine
