/*
 * Samples keyed values in straight lines between neighbouring keys; colour and alpha are looked up
 * separately, so their keys need not share times.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

template <class Key, class Value>
Value Interpolate(const std::vector<Key>& keys, Value Key::*value, float time, Value withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // This finds the first key strictly later than the time, so the division below is never by
    // zero; two keys at one time make a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& last = *(next - 1);
    return Lerp(last.*value, (*next).*value, (time - last.time) / (next->time - last.time));
}

}  // namespace

Color Gradient::At(float time) const {
    return Interpolate(colorKeys, &ColorKey::color, time, White)
        .WithAlpha(Interpolate(alphaKeys, &AlphaKey::alpha, time, 1.0f));
}

float Curve::At(float time) const {
    return Interpolate(keys, &CurveKey::value, time, 1.0f);
}

}  // namespace Engine
