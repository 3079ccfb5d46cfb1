#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Where a shape goes: scaled, then turned, then moved.
struct Placement {
    Vec3 position = Origin;
    Vec3 euler{0};           ///< Degrees.
    Vec3 scale = UnitScale;  ///< A negative factor mirrors.

    Placement() = default;
    Placement(float x, float y, float z) : position(x, y, z) {}
    Placement(Vec3 at, Vec3 degrees = Vec3(0), Vec3 factors = UnitScale)
        : position(at), euler(degrees), scale(factors) {}
    Placement(Vec3 at, Vec3 degrees, float factor) : Placement(at, degrees, Vec3(factor)) {}
};

/// Merges coloured shapes into one mesh, and so into one draw. Each takes its measures, colour and placement,
/// and is centred on that placement with y as its axis unless its comment says otherwise.
///
///     MeshBuilder tree;
///     tree.Cylinder(0.2f, 2, Bark, {0, 1, 0}).Sphere(1, Leaves, {0, 2.6f, 0});
///     MeshPtr park = MeshBuilder().Add(tree, {-3, 0, 0}).Add(tree, {{3, 0, 1}, {0, 40, 0}, 1.2f}).Build();
class MeshBuilder {
public:
    static constexpr int DefaultDetail = 12;

    /// The number of sides of the round shapes that follow, 3 or more. A sphere has about its square in
    /// triangles.
    MeshBuilder& Detail(int sides);

    /// The shapes that follow keep their own colour whatever the light: from 0, lit, to 1.
    MeshBuilder& Glow(float amount = 1);

    /// The round shapes that follow show flat facets, as a gem or a rock does.
    MeshBuilder& Faceted(bool faceted = true);

    MeshBuilder& Box(Vec3 size, Color color, const Placement& at = {});

    /// 44 triangles below a detail of 16, 108 from there, and more from 24.
    MeshBuilder& RoundedBox(Vec3 size, float radius, Color color, const Placement& at = {});

    MeshBuilder& Sphere(float radius, Color color, const Placement& at = {});
    MeshBuilder& Ellipsoid(Vec3 radii, Color color, const Placement& at = {});

    /// The upper half of a sphere, closed below, standing on the placement.
    MeshBuilder& Dome(float radius, Color color, const Placement& at = {});

    /// `height` includes the round ends.
    MeshBuilder& Capsule(float radius, float height, Color color, const Placement& at = {});
    MeshBuilder& Cylinder(float radius, float height, Color color, const Placement& at = {});

    /// Centred halfway up, like a cylinder; the point is at the top.
    MeshBuilder& Cone(float radius, float height, Color color, const Placement& at = {});
    MeshBuilder& TaperedCylinder(float bottomRadius, float topRadius, float height, Color color,
                                 const Placement& at = {});

    /// A ring lying flat; `radius` reaches the middle of its tube.
    MeshBuilder& Torus(float radius, float tubeRadius, Color color, const Placement& at = {});

    /// Part of a ring that stands upright in the xy plane about the placement, spanning `degrees` evenly to
    /// both sides of +y: a rainbow or a handle, and a smile when rolled by 180.
    MeshBuilder& Arc(float radius, float tubeRadius, float degrees, Color color, const Placement& at = {});

    /// Spins (radius, y) points, listed from the bottom up the outside, about the y axis. An end is closed
    /// only where its radius is 0. Sharp corners stay sharp, gentle ones are smoothed.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, Color color, const Placement& at = {});

    /// An outline in the xy plane, `depth` thick along z. It may be concave and run either way, but not cross
    /// itself.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, Color color,
                         const Placement& at = {});

    /// A cylinder from one point to another.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, Color color);

    /// A hose with round ends through two or more points.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, Color color, const Placement& at = {});

    /// Flat and one-sided, facing up. `size` is along x and z.
    MeshBuilder& Disc(float radius, Color color, const Placement& at = {});
    MeshBuilder& Plane(Vec2 size, Color color, const Placement& at = {});

    /// Flat, one-sided and upright, facing -z: a camera that looks along +z reads its texture the right way.
    /// `Quad`, `Plane` and `Disc` show a whole texture; the other shapes have no texture coordinates.
    MeshBuilder& Quad(Vec2 size, Color color, const Placement& at = {});

    /// All of another builder's shapes, their colours multiplied by `tint`.
    MeshBuilder& Add(const MeshBuilder& part, const Placement& at = {}, Color tint = White);

    /// A part and its mirror image across x = 0: two eyes, two wheels.
    MeshBuilder& AddPair(const MeshBuilder& part, const Placement& at = {});

    int TriangleCount() const { return static_cast<int>(_geometry.indices.size() / 3); }
    MeshPtr Build() const;

private:
    MeshBuilder& AddShape(Geometry shape, Color color, const Placement& at);

    Geometry _geometry;
    int _sides = DefaultDetail;
    float _glow = 0;
    bool _faceted = false;
};

}  // namespace Engine
