#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Bounds.h"

namespace Engine {

struct Vertex {
    Vec3 position = Origin;
    Vec3 normal = Axis::Up;
    float glow = 0;  ///< From 0, lit as its material says, to 1, its own colour whatever the light.
    Vec2 uv{0};
    Pixel color = ToPixel(White);
};

/// Three indices make a triangle, which shows the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The two triangles of four corners that run clockwise.
inline constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

/// Finished triangles, shared by any number of renderers. `MeshBuilder` makes them.
class Mesh : public Tracked {
public:
    explicit Mesh(Geometry geometry);

    const std::vector<Vertex>& Vertices() const { return _geometry.vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _geometry.indices; }
    int TriangleCount() const { return static_cast<int>(_geometry.indices.size() / 3); }
    const Bounds& LocalBounds() const { return _bounds; }

private:
    Geometry _geometry;
    Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
