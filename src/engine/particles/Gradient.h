#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct ColorKey {
    Color color;  ///< Its alpha is not used.
    float time = 0;
};

struct AlphaKey {
    float alpha = 1;
    float time = 0;
};

/// A colour over a time from 0 to 1. Keys are in order of time, and the outer ones hold beyond their time.
/// Without keys it is opaque white.
struct Gradient {
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Color At(float time) const;
};

struct CurveKey {
    float value = 1;
    float time = 0;
};

/// A factor over time, keyed like a `Gradient`. Without keys it is 1.
struct Curve {
    std::vector<CurveKey> keys;

    float At(float time) const;
};

}  // namespace Engine
