#include "playtest/Aiming.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/HitTest.h"
#include "playtest/Session.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr float Degrees = 180 / 3.14159265f;

/// The share of the error corrected in one frame: less than all, so that a wrong guess cannot overshoot.
constexpr float Damping = 0.6f;

/// The band of the screen a thumb drags in, clear of the bars at the top and bottom; fractions of the size.
constexpr Vec2 BandLow{0.08f, 0.3f};
constexpr Vec2 BandHigh{0.92f, 0.72f};

/// The longest move in one frame, as a fraction of the screen's height.
constexpr float LongestMove = 0.06f;

/// A move shorter than this, in pixels, is too small to learn from.
constexpr float SmallestLesson = 0.5f;

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

}  // namespace

Vec2 Aiming::AnglesOf(Vec3 direction) {
    const Vec3 d = glm::normalize(direction);
    return {std::atan2(d.x, d.z) * Degrees, -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * Degrees};
}

float Aiming::Spread(float radius, float distance) {
    return std::atan2(radius, std::max(distance, radius)) * Degrees;
}

Vec2 Aiming::Room() const {
    return _session.ScreenSize();
}

void Aiming::Press(const Ray& sight, Vec3 wanted) {
    const Vec2 error = AnglesOf(wanted - sight.origin) - AnglesOf(sight.direction);
    const Vec2 travel{Wrapped(error.x) / _degreesPerPixel.x, -error.y / _degreesPerPixel.y};
    const Vec2 size = Room();
    const Vec2 low = size * BandLow;
    const Vec2 high = size * BandHigh;

    // Start as far back from the middle as the drag will carry, so that it ends near the middle; step
    // toward the middle until the spot is free of buttons and panels.
    const Vec2 middle = (low + high) / 2.0f;
    const Vec2 start = glm::clamp(middle - travel, low, high);
    Vec2 spot = start;
    for (float t = 0; t <= 1; t += 0.125f) {
        spot = glm::mix(start, middle, t);
        if (!HitTest(spot)) break;
    }
    _session.Press(spot);
    _lastMove.reset();
}

void Aiming::Learn(Vec2 angles) {
    if (!_lastMove) return;
    const Vec2 turned{Wrapped(angles.x - _lastAngles.x), angles.y - _lastAngles.y};
    const Vec2 moved{_lastMove->x, -_lastMove->y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(moved[axis]) < SmallestLesson) continue;
        const float ratio = turned[axis] / moved[axis];
        // The first move of a drag only starts it, and the pitch stops at its limits: neither teaches.
        if (ratio <= 0.002f || ratio > 20) continue;
        _degreesPerPixel[axis] = glm::mix(_degreesPerPixel[axis], ratio, 0.5f);
    }
}

float Aiming::Follow(const Ray& sight, Vec3 wanted, bool keepMoving) {
    const Vec2 angles = AnglesOf(sight.direction);
    Learn(angles);
    const Vec2 wantedAngles = AnglesOf(wanted - sight.origin);
    const Vec2 error{Wrapped(wantedAngles.x - angles.x), wantedAngles.y - angles.y};

    Vec2 move = Vec2(error.x / _degreesPerPixel.x, -error.y / _degreesPerPixel.y) * Damping;
    const float longest = LongestMove * Room().y;
    if (glm::length(move) > longest) move *= longest / glm::length(move);
    if (keepMoving && glm::length(move) < SmallestLesson) move.x += (_nudge = -_nudge) * SmallestLesson;

    const Vec2 finger = _session.Finger();
    const Vec2 next = glm::clamp(finger + move, Vec2(1), Room() - 1.0f);
    if (next != finger) _session.Move(next);
    _lastMove = next - finger;
    _lastAngles = angles;
    return glm::length(error);
}

}  // namespace Playtest
