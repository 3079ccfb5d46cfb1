#pragma once

#include "engine/math/RandomSource.h"
#include "engine/math/Rotation.h"
#include "engine/particles/ParticleSettings.h"

namespace Engine {

class DrawQueue;

/// A particle as it was born. Its flight is a formula of its age, so it costs nothing until it is drawn.
struct Particle {
    /// From its emitter's space to the world.
    struct Frame {
        Vec3 origin;
        Quat rotation;
        float scale;
    };

    double birthTime;
    float lifetime;
    Frame birthFrame;
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;  ///< Of its tumbling and its sway.
    float size;
    float angle;
    float spin;
    Color color;

    /// The `serial`th particle of an emitter.
    static Particle Born(const ParticleSettings& settings, RandomSource& random, unsigned serial, double time,
                         const Frame& frame);

    void Draw(DrawQueue& queue, const ParticleSettings& settings, const Frame& frame, float age) const;
};

}  // namespace Engine
