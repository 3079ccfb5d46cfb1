/*
 * Holds the GLSL text from which `Shaders` assembles each variant: the common part goes before
 * both stages, after the version line and the macros. The vertex stage works out shade and
 * sunlight, and keeps them apart when shadows are on, so that the fragment stage can weaken the
 * sunlight alone.
 */
#pragma once

/// One pair of shaders draws everything; the macros of `Shaders::Feature` switch its parts on. Light is
/// worked out for each vertex, because a software renderer pays dearly for whatever is done for each pixel.
/// Colours leave premultiplied.
namespace Engine::Gl::ShaderSource {

// The block must match `PassUniforms` member for member. It holds only matrices and four-component
// vectors, so std140 adds no padding. The precision line is needed because fragment shaders have
// no default for floats.
inline constexpr const char* Common = R"(
precision highp float;

layout(std140) uniform Pass {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;
    vec4 toSun;
    vec4 sun;
    vec4 skyFill;
    vec4 groundFill;
    vec4 hazeColor;  // w: the strongest haze
    vec4 hazeRamp;   // haze = x * distance + y
    vec4 shadowTexel; // x: its width in the map's coordinates; y: the lift of a surface that looks up its shadow
};
)";

// The locations match those set in `GeometryBuffer`. A glow of 1 makes `lit` 0, leaving the plain
// base colour without sunlight. Four squarings raise the highlight to the 16th power, so 0.9 falls
// to about 0.19. Where the normal is at right angles to the sun, `facing` is 0.15 / 1.15 = 0.13,
// and the curve lifts it to about 0.24. A `finish.y` of 0 sends out alpha 0, which under
// premultiplied blending adds to the background instead of covering it.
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

    // Shade as a painter mixes it: deeper in its own hue and with a wash of the fill's, so it never goes grey.
    vec3 fill = mix(groundFill.rgb, skyFill.rgb, 0.5 + 0.5 * normal.y);
    vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 0.01));
    vec3 wash = min(fill - min(min(fill.r, fill.g), fill.b), 0.07);
    vec3 inShade = base.rgb * fill * (0.6 + 0.4 * hue) + wash;

    float highlight = max(dot(normal, normalize(toEye + toSun.xyz)), 0.0);
    for (int squarings = 0; squarings < 4; ++squarings) highlight *= highlight;
    vec3 inSun = base.rgb * (fill + sun.rgb) + 0.35 * finish.x * highlight;

    // The rim spares what lies flat, or the ground would pale towards the horizon.
    float edge = 1.0 - abs(dot(normal, toEye));
    float rim = 0.6 * finish.x * edge * edge * edge * (1.0 - normal.y * normal.y);
    ambient = mix(base.rgb, inShade + rim * (0.4 + 0.6 * base.rgb) * skyFill.rgb, lit);

    // Sunlight wraps a little way round the far side.
    float facing = clamp((dot(normal, toSun.xyz) + 0.15) / 1.15, 0.0, 1.0);
    vec3 direct = (inSun - inShade) * (facing * (2.0 - facing) * lit);
#if SHADOWED
    sunlight = direct * base.a;
    shadowPoint = (worldToShadow * vec4(world + normal * shadowTexel.y, 1.0)).xyz;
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

// Sunlight joins before the texture is applied, so the picture tints both parts of the light. Each
// tap compares the point's depth with the map; if one of three is fully shadowed, two thirds of
// the sunlight remain. Haze is scaled by alpha to stay premultiplied: an additive surface, with
// alpha 0, just fades, keeping 0.6 of its colour at haze 0.4. With `DEPTH_ONLY` the body is empty
// and only depth is written.
inline constexpr const char* Fragment = R"(
uniform lowp sampler2D picture;
uniform highp sampler2DShadow shadowMap;

in vec4 shade;
in vec3 sunlight;
in vec3 shadowPoint;
in vec2 texturePoint;
in float haze;

out vec4 result;

float Tap(float x, float y) {
    return texture(shadowMap, shadowPoint + vec3(x, y, 0.0) * shadowTexel.x);
}

// Three filtered taps round the point soften a shadow's edge over about three texels.
float Sunniness() {
    return (Tap(0.9, 0.25) + Tap(-0.67, 0.65) + Tap(-0.23, -0.9)) / 3.0;
}

void main() {
#if !DEPTH_ONLY
    vec4 color = shade;
#if SHADOWED
    color.rgb += sunlight * Sunniness();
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
