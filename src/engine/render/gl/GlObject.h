/*
 * Ties the lifetime of OpenGL ES names to C++ objects and wraps small pieces of state setting. The
 * context must be current both when an object is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// Owns one named object of the current context.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_name); }
    // A copy would delete the same name twice. Objects cannot be moved either, so owners build
    // them in place, as with `std::optional::emplace`.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Sets how the bound texture is sampled.
inline void SetSampling(GLint minification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine::Gl
