/*
 * Turns flat outlines into triangles that follow a curved surface. The outline functions return
 * points in the plane, `Fill` and `Line` cut them into triangles, and `AddTriangle` splits these
 * until they are small enough for `Project` to lay their corners on the surface. The layer and the
 * mirroring are read as each triangle is added, so they must be set before the shape they are
 * meant for. `Build` joins the result to a solid.
 */
#include "content/people/Decals.h"

#include <cmath>
#include <numeric>

#include "engine/math/Scalar.h"

namespace Content::Figures {

using namespace Engine;

namespace {

/// A longer edge would cut under the curve of the surface.
constexpr float LongestEdge = 0.17f;
// Decals float a little off the surface so that they do not flicker against it or each other:
// layer 0 by 0.012, layer 4 by 0.012 + 4 * 0.005 = 0.032.
constexpr float FirstLayerLift = 0.012f;
constexpr float LayerLift = 0.005f;

/// `at` takes an angle in radians.
template <class At>
Outline Around(int points, At at) {
    Outline outline;
    // Stops one step short of the full turn, because `Fill` joins the last point to the first.
    for (int i = 0; i < points; ++i)
        outline.push_back(at(2 * Pi * static_cast<float>(i) / static_cast<float>(points)));
    return outline;
}

}  // namespace

Outline Oval(Vec2 center, Vec2 radii) {
    // Small ovals make do with fewer corners: a largest radius of 0.048 gets 8, one of 0.07 gets
    // 16.
    const int points = std::max(radii.x, radii.y) > 0.05f ? 16 : 8;
    return Around(points,
                  [&](float angle) { return center + radii * Vec2(std::sin(angle), std::cos(angle)); });
}

Outline Star(Vec2 center, float radius) {
    // Ten points are 36 degrees apart, so cos(5 * angle) alternates between 1 and -1. The points
    // lie in turn at the full radius and at 0.74 - 0.26 = 0.48 of it, which gives five tips and
    // five notches.
    return Around(10, [&](float angle) {
        return center +
               Vec2(std::sin(angle), std::cos(angle)) * radius * (0.74f + 0.26f * std::cos(5 * angle));
    });
}

Outline Heart(Vec2 center, float radius) {
    return Around(20, [&](float angle) {
        const float side = std::sin(angle);
        // A well-known heart curve, about 16 units to each side, which is why it is divided by 16.
        // The 2 added below moves it up about its centre: the notch comes to 7 / 16 of the radius
        // above, the tip to 15 / 16 below.
        const float height = 13 * std::cos(angle) - 5 * std::cos(2 * angle) - 2 * std::cos(3 * angle);
        return center + Vec2(side * side * side, (height - std::cos(4 * angle) + 2) / 16) * radius;
    });
}

Outline Curve(Vec2 center, float halfWidth, float sag) {
    Outline curve;
    for (const float t : {-1.0f, -0.75f, -0.4f, 0.0f, 0.4f, 0.75f, 1.0f}) {
        // At t = 1 and t = -1 the bracket is 0, so the ends lie at `center.y` whatever the sag; at
        // t = 0 it is -1. A negative sag therefore arches the middle upwards.
        curve.push_back(center + Vec2(t * halfWidth, sag * (t * t * (0.7f + 0.3f * t * t) - 1)));
    }
    return curve;
}

Decals& Decals::Layer(int layer) {
    _layer = layer;
    return *this;
}

Decals& Decals::Mirror(bool mirrored) {
    _mirrored = mirrored;
    return *this;
}

Decals& Decals::Fill(const Outline& outline, Color color) {
    // A fan of triangles around the average of the corners, one for each edge. An empty outline
    // adds nothing.
    const Vec2 middle =
        std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        AddTriangle(middle, outline[i], outline[(i + 1) % outline.size()], color);
    }
    return *this;
}

Decals& Decals::Dot(Vec2 center, float radius, Color color) {
    return Fill(Oval(center, Vec2(radius)), color);
}

// The path needs at least two points, and the neighbours of a point must not coincide, since the
// direction there is the normalized step between them.
Decals& Decals::Line(const Outline& path, float width, Color color) {
    const std::size_t last = path.size() - 1;
    // The direction at a point runs from the one before it to the one after, at half the width.
    // Two pieces that meet share the same `aside` there, so a bend leaves no gap.
    const auto ahead = [&](std::size_t i) {
        return glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]) * (width / 2);
    };
    const auto aside = [&](std::size_t i) { return Vec2(-ahead(i).y, ahead(i).x); };
    const auto addQuad = [&](Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide) {
        AddTriangle(from - fromSide, from + fromSide, to + toSide, color);
        AddTriangle(from - fromSide, to + toSide, to - toSide, color);
    };

    for (std::size_t i = 0; i < last; ++i) addQuad(path[i], aside(i), path[i + 1], aside(i + 1));
    addQuad(path[0], aside(0), path[0] - ahead(0) * 0.8f, aside(0) / 2.0f);
    addQuad(path[last], aside(last), path[last] + ahead(last) * 0.8f, aside(last) / 2.0f);
    return *this;
}

MeshPtr Decals::Build(const MeshBuilder& solid) const {
    Geometry all = _geometry;
    const MeshPtr base = solid.Build();
    // The decals' vertices come first, so the solid's indices move up by their number: after 30
    // decal vertices, index 0 becomes 30. The work is done on a copy, which leaves the decals as
    // they were.
    for (const std::uint32_t index : base->Indices())
        all.indices.push_back(index + _geometry.vertices.size());
    all.vertices.insert(all.vertices.end(), base->Vertices().begin(), base->Vertices().end());
    return std::make_shared<Mesh>(std::move(all));
}

void Decals::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    const auto length = [](Vec2 from, Vec2 to) { return glm::distance(from, to); };
    // Turns the corners round until a to b is the longest edge, which takes two turns at most.
    while (length(a, b) < std::max(length(b, c), length(c, a))) {
        std::swap(a, b);
        std::swap(b, c);
    }
    // Halving the longest edge keeps the pieces from becoming slivers. An edge of 0.6 becomes 0.3,
    // then 0.15, which is short enough.
    if (length(a, b) > LongestEdge) {
        AddTriangle(a, (a + b) / 2.0f, c, color);
        return AddTriangle((a + b) / 2.0f, b, c, color);
    }

    // Gives the triangles one turning sense, whichever way round the outline or quad was listed.
    if ((b.x - a.x) * (c.y - a.y) < (b.y - a.y) * (c.x - a.x)) std::swap(b, c);
    const auto addCorner = [&](Vec2 corner) {
        _geometry.indices.push_back(_geometry.vertices.size());
        _geometry.vertices.push_back(Project(corner, color));
    };
    for (const Vec2 corner : {a, b, c}) addCorner(corner);
    if (!_mirrored) return;
    // Mirroring reverses the turning sense, so b and c change places to keep the copy facing
    // outwards.
    for (const Vec2 corner : {a, c, b}) addCorner({-corner.x, corner.y});
}

Vertex Decals::Project(Vec2 point, Color color) const {
    const auto slope = [&](Vec2 step) { return _surface(point + step) - _surface(point - step); };
    // The normal is the cross product of two slopes, measured 0.02 to either side along x and y,
    // so any surface function will do without a formula for its normals.
    const Vec3 normal = Normalized(glm::cross(slope({0.02f, 0}), slope({0, 0.02f})), Axis::Forward);
    const float lift = FirstLayerLift + LayerLift * static_cast<float>(_layer);
    return {.position = _surface(point) + normal * lift, .normal = normal, .color = ToPixel(color)};
}

}  // namespace Content::Figures
