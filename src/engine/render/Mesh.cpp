/*
 * Takes over finished geometry and measures its bounds once.
 */
#include "engine/render/Mesh.h"

namespace Engine {

Mesh::Mesh(Geometry geometry) : _geometry(std::move(geometry)) {
    // Reads the member, as the parameter has been moved from.
    for (const Vertex& vertex : _geometry.vertices) _bounds.Include(vertex.position);
}

}  // namespace Engine
