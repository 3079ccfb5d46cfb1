/*
 * Moves and draws particles without stepping them. Born makes the random choices once and stores
 * them; Draw then works out place, turn, size and colour from the age alone and changes nothing in
 * the particle. A particle can therefore be drawn at any age, in any order, and looks the same at
 * any frame rate. Flight supplies the closed formulas for motion under drag.
 */
#include "engine/particles/Particle.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/render/DrawQueue.h"

namespace Engine {
namespace {

/// Steps of this angle cover a circle evenly, however many are taken.
constexpr double GoldenDegrees = 137.50776;
constexpr float SwaysPerSecond = 0.8f;

float Pick(RandomSource& random, FloatRange range) {
    return random.Float(range.min, range.max);
}

Vec3 PointInShape(EmitterShape shape, RandomSource& random, unsigned serial) {
    if (shape == EmitterShape::Ball) return random.InUnitSphere();
    if (shape == EmitterShape::Box) return {random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    // The angle is reduced in double before it becomes a float, so that large serials stay
    // precise. Serials 1, 2 and 3 land at about 137.5, 275 and 52.5 degrees.
    return AngleAxis(static_cast<float>(std::fmod(serial * GoldenDegrees, 360)), Axis::Up) * Axis::Forward;
}

Vec3 DirectionInCone(Vec3 axis, float spreadDegrees, RandomSource& random) {
    // Equal steps along the axis cover equal areas of a sphere, so drawing the cosine fills the
    // cone evenly, where drawing the angle would crowd its middle. A spread of 60 draws from 0.5
    // to 1.
    const float along = random.Float(std::cos(Radians(spreadDegrees)), 1);
    // Rounding could otherwise take the root of a value just below zero and give NaN.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = random.Float(0, 2 * Pi);
    return LookRotation(axis) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

/// What a start speed and a steady acceleration, both of 1, have come to after a time under linear drag.
struct Flight {
    float speedLeft = 1;
    float coasted;  ///< Also the speed that the acceleration has built up.
    float fallen;

    // The starting values are the case without drag, which the formulas below would divide by
    // zero. With a drag of 2 after 1 second, speedLeft is about 0.135, coasted 0.432 and fallen
    // 0.284.
    Flight(float drag, float seconds) : coasted(seconds), fallen(seconds * seconds / 2) {
        if (drag <= 0) return;
        speedLeft = std::exp(-drag * seconds);
        coasted = (1 - speedLeft) / drag;
        fallen = (seconds - coasted) / drag;
    }
};

/// The turn in the picture, anticlockwise, that points a shape's y axis along `motion`.
float DegreesAlong(Vec3 motion, const Viewpoint& viewer) {
    // Motion straight up gives 0, and motion to the viewer's right gives -90, a quarter turn
    // clockwise.
    return Degrees(std::atan2(-glm::dot(motion, viewer.Right()), glm::dot(motion, viewer.Up())));
}

void AddSquare(DrawQueue& queue, const Mat4& toWorld, Color color) {
    const auto corner = [&](Vec2 uv) {
        return QuadCorner{TransformPoint(toWorld, Vec3(uv - 0.5f, 0)), uv, color};
    };
    queue.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace

Particle Particle::Born(const ParticleSettings& settings, RandomSource& random, unsigned serial, double time,
                        const Frame& frame) {
    const Vec3 offset = PointInShape(settings.shape, random, serial) * settings.extent;
    const Vec3 heading = DirectionInCone(settings.direction, settings.spread, random);
    const float speed = Pick(random, settings.speed);
    // The braces are evaluated from top to bottom, so the order of these picks is part of the
    // result: swapping two changes what a given random sequence produces.
    return {.birthTime = time,
            .lifetime = Pick(random, settings.lifetime),
            .birthFrame = frame,
            .position = settings.center + offset,
            .velocity = heading * speed + Normalized(offset) * Pick(random, settings.outwardSpeed),
            .axis = Normalized(random.InUnitSphere(), Axis::Right),
            .size = Pick(random, settings.size),
            .angle = Pick(random, settings.angle),
            .spin = Pick(random, settings.spin),
            .color = settings.colors.empty() ? White : settings.colors[serial % settings.colors.size()]};
}

void Particle::Draw(DrawQueue& queue, const ParticleSettings& settings, const Frame& frame, float age) const {
    const Viewpoint& viewer = queue.Viewer();
    const Flight flight(settings.drag, age);
    // The pull is not turned by the frame, so particles fall straight down in the world even from
    // a tilted emitter.
    const Vec3 pull = -Axis::Up * settings.gravity;
    // The sine starts at 0, so a particle is born in its place and drifts off level from there.
    const Vec3 swayed = AtHeight(axis, 0) * (settings.sway * std::sin(2 * Pi * SwaysPerSecond * age));
    const Vec3 flown = frame.rotation * (position + velocity * flight.coasted) + pull * flight.fallen;
    Vec3 center = frame.origin + (flown + swayed) * frame.scale;
    center += Normalized(viewer.position - center) * (settings.nearer * frame.scale);

    float degrees = angle + spin * age;
    if (settings.facing == ParticleFacing::Motion) {
        // This is the velocity at this age, matching the position above but leaving out the sway.
        degrees += DegreesAlong(frame.rotation * velocity * flight.speedLeft + pull * flight.coasted, viewer);
    }
    // Tumbling shapes turn about their own axis in the world. The others turn within the picture
    // first and then take on the viewer's rotation, so they stay flat to the view.
    const Quat rotation = settings.facing == ParticleFacing::Tumbling
                              ? AngleAxis(degrees, axis)
                              : viewer.rotation * AngleAxis(degrees, Axis::Forward);

    const float life = age / lifetime;
    const float width = size * settings.sizeOverLifetime.At(life) * frame.scale;
    // A size curve may reach zero or below, where there is nothing to draw and a negative scale
    // would mirror the shape.
    if (width <= 0) return;
    const Mat4 toWorld = Compose(center, rotation, Vec3(width));
    const Color tint = settings.colorOverLifetime ? color * settings.colorOverLifetime->At(life) : color;
    if (settings.mesh) {
        queue.AddMeshCopy(*settings.mesh, toWorld, tint);
    } else {
        AddSquare(queue, toWorld, tint);
    }
}

}  // namespace Engine
