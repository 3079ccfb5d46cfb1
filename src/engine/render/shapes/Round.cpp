/*
 * Builds the round shapes as stacks of rings, each stitched to the one before. `Lathe`, `Capsule`,
 * `Dome` and `Torus` only differ in the profile that `Spin` turns about the y axis, while `Tube`
 * and `RoundedBox` lay out their own rings. Rings within a shape have equal length, and even a
 * pole is a full ring of coinciding points, whose empty triangles `AddTriangle` leaves out.
 */
#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/render/shapes/Shapes.h"
#include "engine/render/shapes/Stitching.h"

namespace Engine::Shapes {
namespace {

/// A tube is thin beside the ring or path it follows, so it does with fewer sides.
int TubeSides(int sides) {
    return std::max(4, sides / 2);
}

int QuarterSteps(int sides) {
    // A quarter of the sides, rounded to the nearest: 13 gives 3 and 14 gives 4.
    return std::max(1, (sides + 2) / 4);
}

// The profile must run so that outwards is on its right, which is upwards on the outer side;
// otherwise the bands face inwards. A point repeated with another normal makes a hard edge, as the
// band between the two rings is empty.
Geometry Spin(const std::vector<CurvePoint>& profile, int sides) {
    Geometry shape;
    Ring lower;
    for (const auto& [position, normal] : profile) {
        Ring ring;
        for (int side = 0; side < sides; ++side) {
            const Vec2 round = OnCircle(side, sides);
            const auto spun = [round](Vec2 point) {
                return Vec3(point.x * round.x, point.y, point.x * round.y);
            };
            ring.push_back(AddVertex(shape, spun(position), spun(normal)));
        }
        Stitch(shape, lower, ring);
        lower = std::move(ring);
    }
    return shape;
}

/// Appends the quarter of a circle about (0, y) that starts `quarter` right angles anticlockwise from +x.
void AddQuarter(std::vector<CurvePoint>& profile, int quarter, float radius, float y, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(quarter * steps + step, 4 * steps);
        const Vec2 position = Vec2(0, y) + normal * radius;
        // Skips a starting point that the profile already ends on. A capsule without a shaft has
        // its two quarters meet there, and becomes a sphere.
        if (step > 0 || profile.empty() || profile.back().position != position) {
            profile.push_back({position, normal});
        }
    }
}

/// The right half of a capsule's outline, from the bottom up.
std::vector<CurvePoint> CapsuleProfile(float radius, float halfShaft, int steps) {
    std::vector<CurvePoint> profile;
    // With 4 steps, quarter 3 takes steps 12 to 16 of 16, from straight down to +x. The gap to the
    // next quarter forms the shaft.
    AddQuarter(profile, 3, radius, -halfShaft, steps);
    AddQuarter(profile, 0, radius, halfShaft, steps);
    return profile;
}

}  // namespace

Geometry Lathe(const std::vector<Vec2>& profile, int sides) {
    return Spin(WithNormals(profile, false), sides);
}

Geometry Capsule(float radius, float height, int sides) {
    // Height 2 and radius 0.5 leave a half shaft of 0.5. A height below twice the radius gives a
    // sphere rather than crossed halves.
    return Spin(CapsuleProfile(radius, std::max(0.0f, height / 2 - radius), QuarterSteps(sides)), sides);
}

Geometry Dome(float radius, int sides) {
    std::vector<CurvePoint> profile;
    AddQuarter(profile, 0, radius, 0, QuarterSteps(sides));
    // The base goes in front, from its centre to the rim. The rim point comes again with the
    // quarter's own normal, which keeps that edge sharp.
    profile.insert(profile.begin(), {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}});
    return Spin(profile, sides);
}

Geometry Torus(float radius, float tubeRadius, int sides) {
    std::vector<CurvePoint> profile;
    // The last step repeats the first, which closes the tube.
    for (int step = 0; step <= TubeSides(sides); ++step) {
        const Vec2 normal = OnCircle(step, TubeSides(sides));
        profile.push_back({Vec2(radius, 0) + normal * tubeRadius, normal});
    }
    return Spin(profile, sides);
}

Geometry Tube(const std::vector<Vec3>& path, float radius, int sides) {
    Geometry shape;
    if (path.size() < 2) return shape;

    Ring lower;
    // Where a ring starts. `addRing` takes out the part that lies along the new direction, so that
    // it stays at right angles to the path.
    Vec3 across = LookRotation(path[1] - path[0]) * Axis::Right;
    // `slope` is the normal's share outwards and along the tube: (1, 0) but for the round ends.
    const auto addRing = [&](Vec3 center, Vec3 along, Vec2 slope) {
        // Carried from ring to ring, so that the tube does not twist.
        across = Normalized(across - along * glm::dot(across, along), LookRotation(along) * Axis::Right);
        Ring ring;
        for (int side = 0; side < TubeSides(sides); ++side) {
            const Vec2 round = OnCircle(side, TubeSides(sides));
            const Vec3 normal =
                (across * round.x + glm::cross(across, along) * round.y) * slope.x + along * slope.y;
            ring.push_back(AddVertex(shape, center + normal * radius, normal));
        }
        Stitch(shape, lower, ring);
        lower = std::move(ring);
    };

    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // At the path's ends one of the two differences is zero, so the direction comes from the
        // one edge there. Elsewhere it halves the bend.
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 out = Normalized(path[std::min(i + 1, last)] - path[i]);
        const Vec3 along = Normalized(in + out, Axis::Up);
        constexpr int Eighths = 8;
        // The first point gets rings at steps 6, 7 and 8 of 8, with slopes (0, -1), (0.71, -0.71)
        // and (1, 0), which round off the start. The last point mirrors this, and those between
        // get one ring.
        for (int eighth = i == 0 ? -2 : 0; eighth <= (i == last ? 2 : 0); ++eighth) {
            addRing(path[i], along, OnCircle(Eighths + eighth, Eighths));
        }
    }
    return shape;
}

// A capsule whose four quarters are moved apart to the corners.
Geometry RoundedBox(Vec3 size, float radius, int sides) {
    const int steps = std::max(1, sides / 8);
    // Keeps `inner` from going negative: size (2, 1, 4) with radius 1 is cut to 0.5, leaving (0.5,
    // 0, 1.5).
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 inner = size / 2.0f - radius;
    // In the order in which `OnCircle` passes the quarters, so that a corner's last normal equals
    // the next one's first and the side between them is flat.
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    Geometry shape;
    Ring bottom;
    Ring lower;
    for (const auto& [position, normal] : CapsuleProfile(radius, inner.y, steps)) {
        Ring ring;
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= steps; ++step) {
                const Vec2 round = OnCircle(corner * steps + step, 4 * steps);
                const Vec2 flat = Corners[corner] * Vec2(inner.x, inner.z) + round * position.x;
                ring.push_back(AddVertex(shape, {flat.x, position.y, flat.y},
                                         {round.x * normal.x, normal.y, round.y * normal.x}));
            }
        }
        Stitch(shape, lower, ring);
        if (bottom.empty()) bottom = ring;
        lower = std::move(ring);
    }
    // Each corner takes `steps` + 1 vertices, so with 3 steps the corners start at 0, 4, 8 and 12.
    const auto cornerOf = [steps](const Ring& ring, int corner) {
        return ring[static_cast<std::size_t>(corner) * (steps + 1)];
    };
    // The first and last rings are flat rectangles, not points, and need lids. The two wind
    // opposite ways to face down and up.
    for (int i = 1; i <= 2; ++i) {
        AddTriangle(shape, cornerOf(bottom, 0), cornerOf(bottom, i), cornerOf(bottom, i + 1));
        AddTriangle(shape, cornerOf(lower, 0), cornerOf(lower, i + 1), cornerOf(lower, i));
    }
    return shape;
}

}  // namespace Engine::Shapes
