#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// Triangles on the graphics device.
class GeometryBuffer {
public:
    GeometryBuffer();

    /// `usage` is `GL_STATIC_DRAW` or `GL_STREAM_DRAW`.
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);

    void Draw(int firstIndex, int indexCount) const;

private:
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
};

}  // namespace Engine::Gl
