#include "engine/render/MeshPatches.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

constexpr std::size_t LargestPatch = 256;
constexpr int LargestWholeMesh = 1024;

/// A triangle this wide, in world units, is ground or a wall: it would swell the bounds of any patch.
constexpr float SprawlingWidth = 8;

struct Triangle {
    std::size_t firstIndex;
    Bounds bounds;
};

void AddPatch(MeshPatches& out, const Mesh& mesh, std::span<const Triangle> triangles) {
    if (triangles.empty()) return;
    MeshPatches::Patch patch{
        {}, static_cast<int>(out.indices.size()), static_cast<int>(3 * triangles.size())};
    for (const Triangle& triangle : triangles) {
        patch.bounds.Include(triangle.bounds.min);
        patch.bounds.Include(triangle.bounds.max);
        for (std::size_t i = 0; i < 3; ++i) out.indices.push_back(mesh.Indices()[triangle.firstIndex + i]);
    }
    out.patches.push_back(patch);
}

void Split(MeshPatches& out, const Mesh& mesh, std::span<Triangle> triangles) {
    if (triangles.size() <= LargestPatch) {
        // As they were built, neighbours share vertices, which the device then transforms once.
        std::ranges::sort(triangles, {}, &Triangle::firstIndex);
        AddPatch(out, mesh, triangles);
        return;
    }
    Bounds centers;
    for (const Triangle& triangle : triangles) centers.Include(triangle.bounds.Center());
    const Vec3 size = centers.Size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [axis](const Triangle& triangle) { return triangle.bounds.Center()[axis]; });
    Split(out, mesh, triangles.first(half));
    Split(out, mesh, triangles.subspan(half));
}

}  // namespace

MeshPatches::MeshPatches(const Mesh& mesh) {
    if (mesh.TriangleCount() <= LargestWholeMesh) {
        indices = mesh.Indices();
        patches.push_back({mesh.LocalBounds(), 0, static_cast<int>(indices.size())});
        return;
    }

    std::vector<Triangle> compact;
    std::vector<Triangle> sprawling;
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
        Bounds bounds;
        for (std::size_t i = 0; i < 3; ++i)
            bounds.Include(mesh.Vertices()[mesh.Indices()[first + i]].position);
        (glm::length(bounds.Size()) > SprawlingWidth ? sprawling : compact).push_back({first, bounds});
    }
    Split(*this, mesh, compact);

    // Last and from the top down, so that the pixels of ground that lies under something are never shaded.
    std::ranges::stable_sort(sprawling, std::greater{},
                             [](const Triangle& triangle) { return triangle.bounds.max.y; });
    for (std::span<const Triangle> rest = sprawling; !rest.empty();) {
        const std::size_t count = std::min(rest.size(), LargestPatch);
        AddPatch(*this, mesh, rest.first(count));
        rest = rest.subspan(count);
    }
}

}  // namespace Engine
