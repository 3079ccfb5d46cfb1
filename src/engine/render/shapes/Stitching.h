#pragma once

#include "engine/render/Mesh.h"

/// The steps that the shapes of `MeshBuilder` share.
namespace Engine::Shapes {

/// Vertex indices round a loop, anticlockwise as seen from above.
using Ring = std::vector<std::uint32_t>;

/// The vertex's index. One that repeats the last is not added again, so a ring may shrink to a point.
std::uint32_t AddVertex(Geometry& shape, Vec3 position, Vec3 normal, Vec2 uv = Vec2(0));

/// Leaves out a triangle two of whose corners coincide.
void AddTriangle(Geometry& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c);

/// Joins two rings of equal length with a band that faces outwards; an empty `lower` adds nothing.
void Stitch(Geometry& shape, const Ring& lower, const Ring& upper);

/// The same triangles, each with corners of its own and one normal.
Geometry WithFlatFaces(const Geometry& shape);

/// The point of the unit circle that lies `step` of `steps` round it, anticlockwise from +x.
Vec2 OnCircle(int step, int steps);

}  // namespace Engine::Shapes
