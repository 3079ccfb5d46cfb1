/*
 * Renders the depth of the shadow casters as seen along the sun's rays, redrawing as little as it
 * can. `Draw` fills `_kept` with the still casters only when their set or the view changes, copies
 * the area touched last time from there into `_current`, and draws the moving casters on top. The
 * area they cover is remembered in clip space for the next call. `WorldToShadow` and `TexelSize`
 * describe the map of the latest `Draw`, so they are meaningful only after it.
 */
#include "engine/render/gl/ShadowPass.h"

#include <algorithm>

namespace Engine::Gl {
namespace {

/// Along the sun's rays the map reaches this many times the range's radius, to take in tall casters.
constexpr float DepthReach = 3;

// Casters are pushed back by this much, so that a lit surface does not shadow itself.
constexpr float SlopeBias = 2;
constexpr float ConstantBias = 2;

constexpr Bounds WholeMap{Vec3(-1), Vec3(1)};

// The right-hand factor moves the range's center to the origin and undoes the sun's rotation; the
// left-hand one scales the result to clip space. With a radius of 20, the map spans 40 across and
// 120 along the rays.
Mat4 SunView(Vec3 toSun, const ShadowRange& range) {
    const Quat back = glm::conjugate(LookRotation(-toSun));
    const Vec3 shrink = 1.0f / (Vec3(1, 1, DepthReach) * range.radius);
    return Compose(Origin, NoRotation, shrink) * Compose(back * -range.center, back, UnitScale);
}

void IncludeBox(Bounds& area, const Bounds& box, const Mat4& toClip) {
    const Vec3 center = TransformPoint(toClip, box.Center());
    Vec3 half(0);
    // Summing the absolute columns gives the box that encloses the turned one: half sizes of 1,
    // turned by 45 degrees in a plane, reach 0.71 + 0.71 = 1.41.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(toClip[axis])) * (box.Size()[axis] / 2);
    area.Include(center - half);
    area.Include(center + half);
}

}  // namespace

ShadowPass::DepthMap::DepthMap() {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, MapSize, MapSize);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::Draw(const DrawQueue& queue, Vec3 toSun, const ShadowRange& range) {
    const Mat4 worldToClip = SunView(toSun, range);
    // The stored matrix starts as zero, which differs from a real view, so the first call fills
    // `_kept`.
    const bool sunMoved = std::exchange(_worldToClip, worldToClip) != worldToClip;
    _texelSize = 2 * range.radius / MapSize;

    _device.shaders.BeginPass({.worldToClip = worldToClip});
    glViewport(0, 0, MapSize, MapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // `Update` stands first so that it runs even when the sun has moved. The depth mask must be on
    // by now, since the clear obeys it.
    if (_casters.Update(queue) || sunMoved) {
        glBindFramebuffer(GL_FRAMEBUFFER, _kept.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(_casters.Still(), _kept);
        // `_current` is now stale everywhere, and the old area may belong to another view.
        _touched = WholeMap;
    }
    RestoreFromKept(_touched);
    _touched = DrawCasters(_casters.Moving(), _current);

    glActiveTexture(GL_TEXTURE0 + Shaders::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _current.depth);
    // Later texture calls then do not disturb the shadow unit.
    glActiveTexture(GL_TEXTURE0);
}

Mat4 ShadowPass::WorldToShadow() const {
    return Compose(Vec3(0.5f), NoRotation, Vec3(0.5f)) * _worldToClip;
}

Bounds ShadowPass::DrawCasters(const ShadowCasters::Items& casters, const DepthMap& map) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    // The outermost texels stay clear: all that lies beyond the map looks them up, and so is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, MapSize - 2, MapSize - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);

    Bounds covered;
    for (const DrawQueue::Item* item : casters) {
        const Mat4 toClip = _worldToClip * item->toWorld;
        const Frustum view(toClip);
        if (!view.MayShow(item->bounds)) continue;
        IncludeBox(covered, item->bounds, toClip);
        Switch(GL_CULL_FACE, !item->material->twoSided);
        _device.shaders.Use(Shaders::DepthOnly, {.toWorld = item->toWorld});
        _device.assets.Draw(*item->mesh, view);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The scissor also limits clears and blits, so left on it would keep the next ones off the
    // border.
    glDisable(GL_SCISSOR_TEST);
    return covered;
}

void ShadowPass::RestoreFromKept(const Bounds& area) {
    if (area.min.x > area.max.x) return;
    // Clip 0 is texel 768, so an area from 0 to 0 copies 767 up to but excluding 770. The upper
    // margin is larger because that edge is exclusive and the cast rounds down.
    const auto texel = [](float clip, int margin) {
        const int inside = static_cast<int>((std::clamp(clip, -1.0f, 1.0f) + 1) / 2 * MapSize);
        return std::clamp(inside + margin, 0, MapSize);
    };
    const int left = texel(area.min.x, -1);
    const int bottom = texel(area.min.y, -1);
    const int right = texel(area.max.x, 2);
    const int top = texel(area.max.y, 2);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _current.framebuffer);
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine::Gl
