#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

/// A surface in shade has about its colour times the fill; one that faces the sun, times the fill plus `sun`.
/// Sums near 1 keep a palette as it was picked.
struct Lighting {
    Vec3 toSun{-0.5f, 1, -0.45f};  ///< Of any length.
    Color sun{0.31f, 0.28f, 0.14f};
    Color skyFill{0.74f, 0.75f, 0.85f};     ///< On what faces up.
    Color groundFill{0.76f, 0.69f, 0.74f};  ///< On what faces down.
};

/// The sky's gradient, and the haze that fades what is far towards the horizon's colour.
struct Sky {
    Color zenith = Rgb(0x48a9f8);
    Color horizon = Rgb(0xd6f3ff);  ///< Also all that lies below it.
    float hazeStart = 35;           ///< Distances from the camera.
    float hazeEnd = 220;
    float hazeStrength = 0.85f;  ///< From 0 to 1, reached at `hazeEnd`.
};

/// The ball, in the world, inside which shadows fall. A smaller one has crisper shadows.
struct ShadowRange {
    Vec3 center{0, 0, 15};
    float radius = 32;  ///< In world units.
};

/// The weather of a scene. Of the active ones the last enabled counts; without any, these defaults do.
class Environment : public Component {
public:
    Lighting lighting;
    Sky sky;
    ShadowRange shadows;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
