/*
 * Joins many placed and coloured shapes into one geometry. The shape methods get a plain shape,
 * often as a special case of another, and pass it to `AddShape`, which applies the current facets
 * and glow before `Append` transforms it and adds it to the rest. `Detail`, `Glow` and `Faceted`
 * set state that holds for the shapes added afterwards and leaves earlier ones as they are.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include "engine/math/Matrix.h"
#include "engine/math/Scalar.h"
#include "engine/render/shapes/Shapes.h"
#include "engine/render/shapes/Stitching.h"

namespace Engine {
namespace {

void Append(Geometry& whole, const Geometry& part, const Placement& at, Color tint) {
    const Quat rotation = Euler(at.euler);
    const Mat4 toWhole = Compose(at.position, rotation, at.scale);
    // An odd number of negative scales turns a shape inside out, so both the normals and the
    // winding have to be corrected for it.
    const bool mirrored = at.scale.x * at.scale.y * at.scale.z < 0;
    // The inverse of the scale up to a factor, in a form that also serves a shape squashed flat.
    const Vec3 normalScale = Vec3(at.scale.y * at.scale.z, at.scale.z * at.scale.x, at.scale.x * at.scale.y) *
                             (mirrored ? -1.0f : 1.0f);

    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position = TransformPoint(toWhole, vertex.position);
        // A scale of (2, 1, 1) makes `normalScale` (1, 2, 2), twice the inverse (0.5, 1, 1), which
        // keeps normals upright on stretched surfaces. For (-1, 1, 1) the sign turns (1, -1, -1)
        // into (-1, 1, 1); without it the normals would point inwards.
        vertex.normal = rotation * Normalized(vertex.normal * normalScale, vertex.normal);
        vertex.color = ToPixel(ToColor(vertex.color) * tint);
        whole.vertices.push_back(vertex);
    }
    // When mirrored, a triangle 0, 1, 2 is stored as 0, 2, 1, so that it still runs clockwise from
    // outside.
    for (std::size_t i = 0; i < part.indices.size(); i += 3) {
        whole.indices.push_back(first + part.indices[i]);
        whole.indices.push_back(first + part.indices[i + (mirrored ? 2 : 1)]);
        whole.indices.push_back(first + part.indices[i + (mirrored ? 1 : 2)]);
    }
}

Geometry Placed(const Geometry& shape, const Placement& at) {
    Geometry placed;
    Append(placed, shape, at, White);
    return placed;
}

}  // namespace

MeshBuilder& MeshBuilder::Detail(int sides) {
    // Fewer than three sides would enclose nothing.
    _sides = std::max(3, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
    _glow = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    _faceted = faceted;
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, Color color, const Placement& at) {
    // A box of (2, 4, 6) is an outline from (-1, -2) to (1, 2), extruded by 6.
    const Vec2 half = Vec2(size) / 2.0f;
    return Extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z, color, at);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, Color color, const Placement& at) {
    return radius > 0 ? AddShape(Shapes::RoundedBox(size, radius, _sides), color, at) : Box(size, color, at);
}

MeshBuilder& MeshBuilder::Sphere(float radius, Color color, const Placement& at) {
    return Capsule(radius, 0, color, at);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 radii, Color color, const Placement& at) {
    // The radii become the scale of a unit sphere: (1, 2, 3) under a placement scale of 2 gives
    // (2, 4, 6). `Append` corrects the normals for it.
    return Sphere(1, color, {at.position, at.euler, at.scale * radii});
}

MeshBuilder& MeshBuilder::Dome(float radius, Color color, const Placement& at) {
    return AddShape(Shapes::Dome(radius, _sides), color, at);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, Color color, const Placement& at) {
    return AddShape(Shapes::Capsule(radius, height, _sides), color, at);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, Color color, const Placement& at) {
    return TaperedCylinder(radius, radius, height, color, at);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, Color color, const Placement& at) {
    return TaperedCylinder(radius, 0, height, color, at);
}

MeshBuilder& MeshBuilder::TaperedCylinder(float bottomRadius, float topRadius, float height, Color color,
                                          const Placement& at) {
    const float top = height / 2;
    // The profile starts and ends on the axis, which closes both ends with a cap.
    return Lathe({{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}}, color, at);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, Color color, const Placement& at) {
    return AddShape(Shapes::Torus(radius, tubeRadius, _sides), color, at);
}

MeshBuilder& MeshBuilder::Arc(float radius, float tubeRadius, float degrees, Color color,
                              const Placement& at) {
    // The arc gets its share of a full circle's sides, rounded up: with 16 sides, 90 degrees take
    // 4 steps and 100 take 5.
    const int steps = std::max(3, static_cast<int>(std::ceil(static_cast<float>(_sides) * degrees / 360)));
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        // The angle runs from minus half to plus half of `degrees`, measured from the y axis, so
        // the arc's middle is at the top.
        const float angle = Radians(degrees) * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f);
        path.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0);
    }
    return Tube(path, tubeRadius, color, at);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, const Placement& at) {
    return AddShape(Shapes::Lathe(profile, _sides), color, at);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, Color color,
                                  const Placement& at) {
    return AddShape(Shapes::Extrusion(outline, depth), color, at);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color) {
    const Vec3 along = to - from;
    // The cylinder stands along y; it is tilted away from there and then turned about y. For an
    // `along` of (3, 0, 0) both angles are 90. When the ends coincide both are 0, as is the
    // length.
    const float tilt = Degrees(std::atan2(std::hypot(along.x, along.z), along.y));
    const float yaw = Degrees(std::atan2(along.x, along.z));
    return Cylinder(radius, glm::length(along), color, {Midpoint(from, to), {tilt, yaw, 0}});
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, Color color,
                               const Placement& at) {
    return AddShape(Shapes::Tube(path, radius, _sides), color, at);
}

MeshBuilder& MeshBuilder::Disc(float radius, Color color, const Placement& at) {
    return AddShape(Shapes::Disc(radius, _sides), color, at);
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, Color color, const Placement& at) {
    // The quad is laid flat before `at` applies, so the caller's angles start from a level plane.
    return AddShape(Placed(Shapes::Quad(size), {Origin, {90, 0, 0}}), color, at);
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Color color, const Placement& at) {
    return AddShape(Shapes::Quad(size), color, at);
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& part, const Placement& at, Color tint) {
    // `Append` grows this geometry while reading the part's, which would break its loop if they
    // were the same. The copy has another address, so this recurs only once.
    if (&part == this) return Add(MeshBuilder(part), at, tint);
    // The part keeps the glow and facets it was built with; this builder's settings are not
    // applied to it.
    Append(_geometry, part._geometry, at, tint);
    return *this;
}

MeshBuilder& MeshBuilder::AddPair(const MeshBuilder& part, const Placement& at) {
    MeshBuilder one;
    // The placement is applied first and the result is then mirrored across x = 0, so a part
    // placed at x = 2 gets its twin at x = -2. As `one` is a separate builder, `part` may be this
    // very one.
    one.Add(part, at);
    return Add(one).Add(one, {Origin, Vec3(0), {-1, 1, 1}});
}

MeshPtr MeshBuilder::Build() const {
    // The mesh gets a copy, so the builder can go on and build again without changing meshes
    // already made.
    return std::make_shared<Mesh>(_geometry);
}

MeshBuilder& MeshBuilder::AddShape(Geometry shape, Color color, const Placement& at) {
    if (_faceted) shape = Shapes::WithFlatFaces(shape);
    // Set after the faceting, so that the glow is on the vertices that are really appended.
    for (Vertex& vertex : shape.vertices) vertex.glow = _glow;
    Append(_geometry, shape, at, color);
    return *this;
}

}  // namespace Engine
