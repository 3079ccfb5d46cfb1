#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// What holds for a whole pass; laid out as the shaders' `Pass` block, which explains the members.
struct PassUniforms {
    Mat4 worldToClip{1};
    Mat4 worldToShadow{1};
    Vec4 eye{0};
    Vec4 toSun{0};
    Color sun;
    Color skyFill;
    Color groundFill;
    Color hazeColor;
    Vec4 hazeRamp{0};
    Vec4 shadowTexel{0};
};

/// What holds for one draw.
struct DrawUniforms {
    Mat4 toWorld{1};
    Color tint;
    float gloss = 0;
    bool additive = false;
};

/// The variants of the one shader, each compiled when it is first used.
class Shaders {
public:
    enum Feature : unsigned { Textured = 1, Lit = 2, Shadowed = 4, Hazy = 8, DepthOnly = 16 };

    /// The texture unit of the shadow map; materials use the first, which is always left active.
    static constexpr int ShadowUnit = 1;

    Shaders() = default;
    ~Shaders();

    void BeginPass(const PassUniforms& uniforms);

    /// Readies the next draw. `features` is a sum of `Feature`s.
    void Use(unsigned features, const DrawUniforms& uniforms);

private:
    struct Program {
        GLuint name = 0;
        GLint toWorld = -1;
        GLint normalToWorld = -1;
        GLint tint = -1;
        GLint finish = -1;
    };

    static Program Link(unsigned features);

    Buffer _passUniforms;
    std::array<Program, DepthOnly + 1> _programs;
};

}  // namespace Engine::Gl
