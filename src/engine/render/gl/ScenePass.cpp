/*
 * Turns a draw queue into one camera's picture. Items are first culled, their textures prepared
 * and the rest sorted into opaque and translucent lists; only then are the pass uniforms and the
 * target bound. The lists share one depth measure and one item routine, which picks the shader
 * variant from the material and the setting. `_worldToClip` must be set before sorting, as every
 * later step reads it.
 */
#include "engine/render/gl/ScenePass.h"

#include <algorithm>

#include "engine/render/gl/ShadowPass.h"

namespace Engine::Gl {
namespace {

/// How far a surface is lifted to look up its shadow, in texels of the map.
constexpr float ShadowLift = 1.5f;

PassUniforms UniformsFor(const Viewpoint& viewer, const SceneSetting& setting) {
    const Lighting& lighting = setting.lighting;
    PassUniforms uniforms{.worldToClip = viewer.WorldToClip(),
                          .eye = {viewer.position, 1},
                          .toSun = {Normalized(lighting.toSun, Axis::Up), 0},
                          .sun = lighting.sun,
                          .skyFill = lighting.skyFill,
                          .groundFill = lighting.groundFill};
    if (setting.shadows) {
        uniforms.worldToShadow = setting.shadows->WorldToShadow();
        uniforms.shadowTexel = {1.0f / ShadowPass::MapSize, ShadowLift * setting.shadows->TexelSize(), 0, 0};
    }
    if (const Sky* sky = setting.sky) {
        // The line is zero at `hazeStart` and reaches the full strength at `hazeEnd`. With
        // strength 0.8 from 100 to 500, slope is 0.002 and offset -0.2, so distance 300 gets 0.4.
        // The minimum of 1 prevents division by zero.
        const float slope = sky->hazeStrength / std::max(sky->hazeEnd - sky->hazeStart, 1.0f);
        uniforms.hazeColor = sky->horizon.WithAlpha(sky->hazeStrength);
        uniforms.hazeRamp = {slope, -slope * sky->hazeStart, 0, 0};
    }
    return uniforms;
}

/// The distance ahead of the camera of a box's farthest corner.
float FarthestDepth(const Bounds& box, const Mat4& toClip) {
    // Matrices are stored by column, so these four make up the last row, which yields clip-space
    // w.
    const Vec4 depth(toClip[0].w, toClip[1].w, toClip[2].w, toClip[3].w);
    // The half extents, weighted by the row's absolute values, add the most that any corner can
    // gain: a centre at 10 with 2 to gain gives 12.
    return glm::dot(depth, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(depth)), box.Size() / 2.0f);
}

}  // namespace

void ScenePass::Draw(const DrawQueue& queue, const SceneSetting& setting, RenderTarget& target) {
    const PassUniforms uniforms = UniformsFor(queue.Viewer(), setting);
    _worldToClip = uniforms.worldToClip;
    // Preparing textures may draw and change bindings, so sorting has to precede `BeginPass` and
    // `Begin`.
    Sort(queue, setting.excluded);

    _loose.Upload(queue.Loose().vertices, queue.Loose().indices, GL_STREAM_DRAW);
    _device.shaders.BeginPass(uniforms);
    target.Begin(setting.sky ? setting.sky->horizon.WithAlpha(1) : Transparent);
    glEnable(GL_DEPTH_TEST);
    // Equality must pass, or the sky, drawn at depth 1, would lose against the cleared depth of 1.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const Entry& entry : _opaque) DrawItem(*entry.item, setting);

    // From here on depth is tested but not written, so translucent items are hidden by opaque ones
    // but do not hide each other.
    glDepthMask(GL_FALSE);
    if (setting.sky) DrawSky(*setting.sky, queue.Viewer());

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Entry& entry : _translucent) DrawItem(*entry.item, setting);
    target.Resolve();
}

// The entries point into the queue's items, so they hold only while the queue is unchanged.
void ScenePass::Sort(const DrawQueue& queue, const Texture* excluded) {
    _opaque.clear();
    _translucent.clear();
    for (const DrawQueue::Item& item : queue.Items()) {
        const Material& material = *item.material;
        const Mat4 toClip = _worldToClip * item.toWorld;
        if (material.color.a <= 0 || !Frustum(toClip).MayShow(item.bounds)) continue;
        if (material.texture) {
            if (material.texture.get() == excluded) continue;
            _device.assets.Prepare(*material.texture);
        }
        // By its far end, the ground comes after what stands on it, and before what floats over it.
        const float depth = FarthestDepth(item.bounds, toClip);
        if (item.IsOpaque()) {
            _opaque.push_back({depth, &item});
        } else {
            // Negated so that the same ascending sort runs from far to near: depths 5 and 20
            // become -5 and -20, and 20 is drawn first.
            _translucent.push_back({-depth, &item});
        }
    }
    std::sort(_opaque.begin(), _opaque.end());
    std::sort(_translucent.begin(), _translucent.end());
}

void ScenePass::DrawItem(const DrawQueue::Item& item, const SceneSetting& setting) {
    const Material& material = *item.material;
    const Mat4 toClip = _worldToClip * item.toWorld;
    unsigned features = 0;
    if (material.texture) {
        features |= Shaders::Textured;
        _device.assets.Bind(*material.texture);
    }
    if (material.shading == Shading::Lit) {
        features |= Shaders::Lit;
        // Nested under `Lit` because the shader computes shadows only inside its lit part.
        if (setting.shadows && item.shadow.receives) features |= Shaders::Shadowed;
    }
    // Items wholly nearer than the start of the haze take the cheaper variant, as their haze would
    // clamp to zero.
    if (setting.sky && FarthestDepth(item.bounds, toClip) > setting.sky->hazeStart) features |= Shaders::Hazy;

    Switch(GL_CULL_FACE, !material.twoSided);
    _device.shaders.Use(features,
                        {item.toWorld, material.color, material.gloss, material.blend == Blend::Additive});
    if (item.mesh) {
        // A frustum made from the item's whole matrix lies in the mesh's own space, as culling its
        // patches requires.
        _device.assets.Draw(*item.mesh, Frustum(toClip));
    } else {
        _loose.Draw(item.firstIndex, item.indexCount);
    }
}

void ScenePass::DrawSky(const Sky& sky, const Viewpoint& viewer) {
    const Mat4 toWorld = Compose(viewer.position, NoRotation, Vec3(viewer.farClip / 2));
    glEnable(GL_CULL_FACE);
    // Pins every sky pixel to the far end of the depth range, so it shows only where nothing
    // opaque was drawn. The range is restored below for the items that follow.
    glDepthRangef(1, 1);
    _device.shaders.Use(0, {.toWorld = toWorld});
    _device.assets.Draw(_skyDome.MeshFor(sky), Frustum(_worldToClip * toWorld));
    glDepthRangef(0, 1);
}

}  // namespace Engine::Gl
