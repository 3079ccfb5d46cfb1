/*
 * Renders a template into a bitmap, off screen. `Photograph` previews the subject, collects its
 * enabled renderers from the shot's viewpoint, draws them into a multisampled target and reads
 * that back before the callback's locals are gone.
 */
#include "engine/render/gl/Studio.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ScenePass.h"

namespace Engine::Gl {
namespace {

constexpr int Samples = 4;

Viewpoint ViewpointOf(const SpriteShot& shot) {
    const float aspect = static_cast<float>(shot.width) / static_cast<float>(shot.height);
    // Half the view's extent at distance 1: 90 degrees at 200 by 100 pixels gives (2, 1).
    return {shot.eye, LookRotation(shot.lookAt - shot.eye),
            Vec2(aspect, 1) * std::tan(Radians(shot.fieldOfView) / 2)};
}

}  // namespace

// With a queue and a pass of its own, since the frame's may be what asks for the picture.
Bitmap Studio::Photograph(const Template& subject, const SpriteShot& shot) {
    Bitmap picture(shot.width, shot.height);
    World::Current().Preview(subject, [&](const SceneObject& root) {
        DrawQueue queue;
        queue.Begin(ViewpointOf(shot));
        for (const Renderer* renderer : root.FindAllInChildren<Renderer>()) {
            if (renderer->IsEnabled()) queue.Collect(*renderer);
        }
        SceneSetting setting{shot.lighting};
        // The shot gives its light relative to the camera, so the light is turned into the world
        // with the viewer's rotation.
        setting.lighting.toSun = queue.Viewer().rotation * shot.lighting.toSun;
        RenderTarget target(shot.width, shot.height, Samples);
        ScenePass(_device).Draw(queue, setting, target);
        picture = target.Read();
    });
    return picture;
}

}  // namespace Engine::Gl
