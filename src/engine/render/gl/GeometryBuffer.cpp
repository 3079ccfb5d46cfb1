/*
 * Keeps triangles in a vertex buffer and an index buffer that one vertex array ties together. The
 * constructor records the attribute layout once, so an upload only replaces the contents and a
 * draw only has to bind the vertex array.
 */
#include "engine/render/gl/GeometryBuffer.h"

#include <cstddef>

namespace Engine::Gl {
namespace {

/// The interface takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void Describe(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

}  // namespace

GeometryBuffer::GeometryBuffer() {
    static_assert(offsetof(Vertex, glow) == offsetof(Vertex, normal) + sizeof(Vec3), "read as one attribute");
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, so it must be made while `_layout` is bound.
    // `GL_ARRAY_BUFFER` is not remembered that way, which is why `Upload` binds it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    Describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 4, GL_FLOAT, offsetof(Vertex, normal));
    Describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GeometryBuffer::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            GLenum usage) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
}

void GeometryBuffer::Draw(int firstIndex, int indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    // The offset counts bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine::Gl
