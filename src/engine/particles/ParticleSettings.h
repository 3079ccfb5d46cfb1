#pragma once

#include <optional>
#include <vector>

#include "engine/particles/Gradient.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Each particle draws its own value from here.
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float least, float most) : min(least), max(most) {}
};

/// Where particles are born: inside an ellipsoid or a box, or spread evenly round a ring in the xz plane.
enum class EmitterShape { Ball, Box, Ring };

/// Whether living particles move with their object or stay where it left them.
enum class ParticleSpace { Local, World };

enum class ParticleFacing {
    Camera,    ///< Shows its -z side to the camera, turned by its angle.
    Motion,    ///< The same, with its y axis along its motion: drops and sparks.
    Tumbling,  ///< Turned by its angle about an axis of its own.
};

/// What a `ParticleSystem` emits. Lengths are in its object's space and grow with that object's scale;
/// times are game seconds and angles degrees.
struct ParticleSettings {
    int burst = 0;       ///< Particles at the start of each round.
    float rate = 0;      ///< Particles a second, throughout a round.
    float duration = 1;  ///< Of a round; above 0.
    bool looping = false;
    float delay = 0;  ///< Ahead of the first round.
    FloatRange lifetime = 1;

    EmitterShape shape = EmitterShape::Ball;
    Vec3 center = Origin;
    Vec3 extent{0};  ///< From the centre, along each axis.
    ParticleSpace space = ParticleSpace::Local;

    Vec3 direction = Axis::Up;
    float spread = 0;  ///< The widest angle from `direction`: 180 is all round.
    FloatRange speed = 0;
    FloatRange outwardSpeed = 0;  ///< Away from the centre, on top of `speed`.
    float gravity = 0;            ///< Down in the world, whatever the object's rotation; negative rises.
    float drag = 0;               ///< The share of its speed that a particle loses a second.
    float sway = 0;               ///< How far it wanders from side to side.

    MeshPtr mesh;  ///< Without one, a square of side 1 that shows the material's texture.
    FloatRange size = 1;
    Curve sizeOverLifetime;
    ParticleFacing facing = ParticleFacing::Camera;
    FloatRange angle = 0;
    FloatRange spin = 0;  ///< A second.
    float nearer = 0;  ///< Drawn this much nearer to the camera, so that a body it sits in does not hide it.

    std::vector<Color> colors;                  ///< Particles take these in turn; white without any.
    std::optional<Gradient> colorOverLifetime;  ///< Multiplies the colour, of living particles too.
};

}  // namespace Engine
