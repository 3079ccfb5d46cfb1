/*
 * Holds the steps from which the shapes are assembled: points on a circle, vertices, triangles and
 * the bands between rings. Positions are compared exactly, without a tolerance, so `OnCircle` must
 * return identical values wherever a shape is meant to meet itself.
 */
#include "engine/render/shapes/Stitching.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace Engine::Shapes {

// Compares with the last vertex only, and ignores `uv`: a repeat keeps the first one's.
std::uint32_t AddVertex(Geometry& shape, Vec3 position, Vec3 normal, Vec2 uv) {
    std::vector<Vertex>& vertices = shape.vertices;
    if (vertices.empty() || vertices.back().position != position || vertices.back().normal != normal) {
        vertices.push_back({.position = position, .normal = normal, .uv = uv});
    }
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void AddTriangle(Geometry& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto coincide = [&](std::uint32_t i, std::uint32_t j) {
        return shape.vertices[i].position == shape.vertices[j].position;
    };
    // By position, not index, since vertices at one place may differ in their normals.
    if (coincide(a, b) || coincide(b, c) || coincide(c, a)) return;
    for (const std::uint32_t index : {a, b, c}) shape.indices.push_back(index);
}

void Stitch(Geometry& shape, const Ring& lower, const Ring& upper) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // Wraps round to close the band: with 4 vertices, the last pair joins up with the first,
        // for 8 triangles in all.
        const std::size_t next = (i + 1) % lower.size();
        AddTriangle(shape, lower[i], upper[i], upper[next]);
        AddTriangle(shape, lower[i], upper[next], lower[next]);
    }
}

Geometry WithFlatFaces(const Geometry& shape) {
    Geometry flat;
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return shape.vertices[shape.indices[first + i]]; };
        // The edges are normalized first so that a small triangle does not give a vanishing
        // product. The corner's old normal is the fallback.
        const Vec3 normal = Normalized(glm::cross(Normalized(corner(1).position - corner(0).position),
                                                  Normalized(corner(2).position - corner(0).position)),
                                       corner(0).normal);
        for (std::size_t i = 0; i < 3; ++i) {
            flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
            flat.vertices.emplace_back(corner(i)).normal = normal;
        }
    }
    return flat;
}

Vec2 OnCircle(int step, int steps) {
    // Exact on the axes, so that poles and seams close.
    const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
    // The remainder makes a full turn exactly equal to step 0, on which the torus relies to close.
    const float angle = 2 * Pi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {snapped(std::cos(angle)), snapped(std::sin(angle))};
}

}  // namespace Engine::Shapes
