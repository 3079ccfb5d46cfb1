/*
 * Works out where props stand, as plain lists of spots that can be fed into one another. Then
 * carries a local spot into its parent's space, and Around and Ring are built on it; BothSides and
 * Scattered take a finished list and return a changed one.
 */
#include "content/decors/Spot.h"

#include "engine/math/RandomSource.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"

namespace Content::Decors {
namespace {

float Fraction(int index, int count) {
    // A lone spot gets 0 and so lands on the first end, which also avoids dividing by zero. Five
    // spots get 0, 0.25, 0.5, 0.75 and 1.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

}  // namespace

Spot Spot::Then(const Spot& local) const {
    // The offset is turned and scaled by the parent before it is added, while yaws add up and
    // scales multiply.
    const Vec3 offset = Euler(0, yaw, 0) * Vec3(local.x, local.y, local.z) * scale;
    return {x + offset.x, z + offset.z, yaw + local.yaw, scale * local.scale, y + offset.y};
}

Spot Around(float bearing, float distance, float scale) {
    // Stepping along the local +z after turning leaves the front, -z, looking back at the origin:
    // bearing 90 and distance 10 give x = 10, z = 0, yaw 90.
    return Spot{.yaw = bearing}.Then({.z = distance, .scale = scale});
}

Spots Row(const Spot& first, const Spot& last, int count) {
    Spots spots;
    for (int i = 0; i < count; ++i) {
        const float t = Fraction(i, count);
        // Yaw is blended as a plain number, so going from 350 to 10 turns back through 180. A
        // count of 0 gives an empty list.
        spots.push_back({Lerp(first.x, last.x, t), Lerp(first.z, last.z, t), Lerp(first.yaw, last.yaw, t),
                         Lerp(first.scale, last.scale, t), Lerp(first.y, last.y, t)});
    }
    return spots;
}

Spots Ring(Vec2 center, float radius, float firstBearing, float lastBearing, int count) {
    Spots spots;
    for (int i = 0; i < count; ++i) {
        // For a full circle, stop one step short: 0 to 315 with 8 spots steps by 45, while 0 to
        // 360 would put two on the same place.
        const float bearing = Lerp(firstBearing, lastBearing, Fraction(i, count));
        spots.push_back(Spot{center.x, center.y}.Then(Around(bearing, radius)));
    }
    return spots;
}

Spots BothSides(Spots spots) {
    // The loop runs over a copy because push_back may move the elements of the list it grows. A
    // spot at x = 0 comes out twice.
    for (const Spot& spot : Spots(spots)) spots.push_back({-spot.x, spot.z, -spot.yaw, spot.scale, spot.y});
    return spots;
}

Spots Scattered(Spots spots, float reach) {
    // The seed is the number of spots, so adding or removing one reshuffles the whole list, and
    // two lists of equal length get the same sequence of shifts.
    RandomSource random(spots.size());
    for (Spot& spot : spots) {
        const Vec2 offset = random.InUnitCircle() * reach;
        // The old yaw is replaced, not added to. Braces evaluate from left to right, so yaw is
        // drawn before scale; swapping them would change the layouts.
        spot = {spot.x + offset.x, spot.z + offset.y, random.Float(0, 360),
                spot.scale * random.Float(0.85f, 1.2f), spot.y};
    }
    return spots;
}

}  // namespace Content::Decors
