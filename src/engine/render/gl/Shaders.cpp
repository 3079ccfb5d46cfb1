/*
 * Builds shader variants on demand and feeds them their uniforms. A set of feature bits is both
 * the index of a program and the source of its macros, so each combination is linked once and then
 * reused. `BeginPass` fills a buffer that all programs read, while `Use` selects a program and
 * sets what belongs to a single draw.
 */
#include "engine/render/gl/Shaders.h"

#include <stdexcept>
#include <string>

#include "engine/render/gl/ShaderSource.h"

namespace Engine::Gl {
namespace {

std::string Preamble(unsigned features) {
    const auto define = [features](const char* macro, unsigned feature) {
        return std::string("#define ") + macro + (features & feature ? " 1\n" : " 0\n");
    };
    // The version must be the first line. Every macro is defined, as 0 or 1, because GLSL ES
    // rejects undefined names in `#if`. Features 3 switch on `TEXTURED` and `LIT` alone.
    return "#version 300 es\n" + define("TEXTURED", Shaders::Textured) + define("LIT", Shaders::Lit) +
           define("SHADOWED", Shaders::Shadowed) + define("HAZY", Shaders::Hazy) +
           define("DEPTH_ONLY", Shaders::DepthOnly) + ShaderSource::Common;
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader; it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return log.data();
}

bool IsMirrored(const Mat4& toWorld) {
    // The triple product is the determinant of the matrix's 3x3 part, negative when an odd number
    // of axes is flipped: scale (-1, 1, 1) gives -1.
    return glm::dot(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), Vec3(toWorld[2])) < 0;
}

/// Keeps normals upright under any scale; their length is left to the shader.
std::array<Vec3, 3> NormalMatrix(const Mat4& toWorld) {
    const Vec3 x = toWorld[0];
    const Vec3 y = toWorld[1];
    const Vec3 z = toWorld[2];
    const float sign = IsMirrored(toWorld) ? -1 : 1;
    // These cross products equal the inverse transpose times the determinant, without a division
    // that a flat scale would break. Scale (2, 1, 1) turns normal (1, 1, 0) into (1, 2, 0). The
    // sign undoes a negative determinant.
    return {glm::cross(y, z) * sign, glm::cross(z, x) * sign, glm::cross(x, y) * sign};
}

}  // namespace

Shaders::~Shaders() {
    for (const Program& program : _programs) glDeleteProgram(program.name);
}

void Shaders::BeginPass(const PassUniforms& uniforms) {
    // This also binds the buffer for the upload below. Slot 0 is where a uniform block reads from
    // unless told otherwise.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _passUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void Shaders::Use(unsigned features, const DrawUniforms& uniforms) {
    // There are 17 slots: 0 to 15 for mixes of the first four features, and 16 for `DepthOnly`
    // alone. Adding another feature to `DepthOnly` makes `at` throw.
    Program& program = _programs.at(features);
    if (!program.name) program = Link(features);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, &uniforms.toWorld[0].x);
    glUniform4f(program.tint, uniforms.tint.r, uniforms.tint.g, uniforms.tint.b, uniforms.tint.a);
    glUniform2f(program.finish, uniforms.gloss, uniforms.additive ? 0 : 1);
    if (features & Lit)
        glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, &NormalMatrix(uniforms.toWorld)[0].x);
    // Front faces wind clockwise; mirroring reverses that on screen, so the rule is reversed with
    // it or culling would remove the wrong side.
    glFrontFace(IsMirrored(uniforms.toWorld) ? GL_CCW : GL_CW);
}

Shaders::Program Shaders::Link(unsigned features) {
    const GLuint name = glCreateProgram();
    std::string complaints = Attach(name, GL_VERTEX_SHADER, Preamble(features) + ShaderSource::Vertex);
    complaints += Attach(name, GL_FRAGMENT_SHADER, Preamble(features) + ShaderSource::Fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // Compile errors surface here too, since a program with a shader that failed to compile cannot
    // link.
    if (!linked) {
        glDeleteProgram(name);
        throw std::runtime_error("the graphics driver refused a shader: " + complaints);
    }

    // Setting a uniform needs the program in use. The value stays with the program, so once is
    // enough; `picture` keeps its initial unit, 0.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), ShadowUnit);
    return {name, glGetUniformLocation(name, "toWorld"), glGetUniformLocation(name, "normalToWorld"),
            glGetUniformLocation(name, "tint"), glGetUniformLocation(name, "finish")};
}

}  // namespace Engine::Gl
