#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

float Square(float value) {
    return value * value;
}

/// A ball dropped from a height of 1, each rebound lasting half as long as the flight before it.
float Bounce(float t) {
    constexpr float FallsInAll = 2.75f;
    const float time = t * FallsInAll;
    float apex = 0;
    float fall = 1;
    while (time > apex + fall) {
        apex += fall * 1.5f;
        fall /= 2;
    }
    return 1 - Square(fall) + Square(time - apex);
}

/// Draws back by a tenth before it sets off.
float Back(float t) {
    constexpr float Tension = 1.7f;
    return Square(t) * ((Tension + 1) * t - Tension);
}

float Elastic(float t) {
    constexpr float Swings = 3;
    constexpr float Damping = 7;
    return 1 - std::exp(-Damping * t) * std::cos(2 * Pi * Swings * t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return 1 - Square(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InBounce: return 1 - Bounce(1 - t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(1 - t);
        case Ease::OutElastic: return Elastic(t);
    }
    return t;
}

}  // namespace Engine
