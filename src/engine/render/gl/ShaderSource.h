#pragma once

/// One pair of shaders draws everything; the macros of `Shaders::Feature` switch its parts on. Light is
/// worked out for each vertex, because a software renderer pays dearly for whatever is done for each pixel.
/// Colours leave premultiplied.
namespace Engine::Gl::ShaderSource {

inline constexpr const char* Common = R"(
precision highp float;

layout(std140) uniform Pass {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;
    vec4 toSun;      // w: how far a surface is lifted along its normal to look up its shadow
    vec4 sun;
    vec4 skyFill;
    vec4 groundFill;
    vec4 hazeColor;  // w: the strongest haze
    vec4 hazeRamp;   // haze = x * distance + y
};
)";

inline constexpr const char* Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform vec2 finish;  // x: gloss; y: 0 to add to what is behind, 1 to cover it

out vec4 shade;
out vec3 sunlight;
out vec3 shadowPoint;
out vec2 texturePoint;
out float haze;

void main() {
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
    gl_Position = worldToClip * vec4(world, 1.0);
    vec4 base = color * tint;
    vec3 ambient = base.rgb;

#if LIT
    vec3 normal = normalize(normalToWorld * normalAndGlow.xyz);
    vec3 toEye = normalize(eye.xyz - world);
    float lit = 1.0 - normalAndGlow.w;

    // The rim spares what lies flat, or the ground would pale towards the horizon.
    float edge = 1.0 - abs(dot(normal, toEye));
    float rim = 0.6 * finish.x * edge * edge * edge * (1.0 - normal.y * normal.y);
    vec3 fill = mix(groundFill.rgb, skyFill.rgb, 0.5 + 0.5 * normal.y);
    ambient = mix(base.rgb, base.rgb * fill + rim * (0.4 + 0.6 * base.rgb) * skyFill.rgb, lit);

    float highlight = max(dot(normal, normalize(toEye + toSun.xyz)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float facing = clamp((dot(normal, toSun.xyz) + 0.15) / 1.15, 0.0, 1.0);
    float wrapped = facing * (2.0 - facing);
    vec3 direct = (base.rgb * sun.rgb + 0.35 * finish.x * highlight) * (wrapped * lit);
#if SHADOWED
    sunlight = direct * base.a;
    shadowPoint = (worldToShadow * vec4(world + normal * toSun.w, 1.0)).xyz;
#else
    ambient += direct;
#endif
#endif

    shade = vec4(ambient, finish.y) * base.a;
#if TEXTURED
    texturePoint = uv;
#endif
#if HAZY
    // Clamped for each pixel, which keeps it right across the largest triangle.
    haze = hazeRamp.x * gl_Position.w + hazeRamp.y;
#endif
}
)";

inline constexpr const char* Fragment = R"(
uniform lowp sampler2D picture;
uniform highp sampler2DShadow shadowMap;

in vec4 shade;
in vec3 sunlight;
in vec3 shadowPoint;
in vec2 texturePoint;
in float haze;

out vec4 result;

void main() {
#if !DEPTH_ONLY
    vec4 color = shade;
#if SHADOWED
    color.rgb += sunlight * texture(shadowMap, shadowPoint);
#endif
#if TEXTURED
    // Biased so that a shrunken picture is read from the finer of two levels, never a magnified coarser one.
    color *= texture(picture, texturePoint, -0.5);
#endif
#if HAZY
    color.rgb = mix(color.rgb, hazeColor.rgb * color.a, clamp(haze, 0.0, hazeColor.w));
#endif
    result = color;
#endif
}
)";

}  // namespace Engine::Gl::ShaderSource
