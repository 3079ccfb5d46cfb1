#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// A mesh's triangles regrouped by place, so that a view of a corner of a large merged mesh draws that corner
/// alone. A small mesh is one patch, in the order it was built.
struct MeshPatches {
    struct Patch {
        Bounds bounds;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<std::uint32_t> indices;
    std::vector<Patch> patches;  ///< They follow one another in `indices`.

    explicit MeshPatches(const Mesh& mesh);
};

}  // namespace Engine
