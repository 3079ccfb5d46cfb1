#include "engine/render/FramePainter.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/Studio.h"

namespace Engine {
namespace {

void Gather(DrawQueue& queue, const Camera* camera) {
    queue.Begin(camera ? camera->CurrentViewpoint() : Viewpoint{});
    if (!camera) return;
    for (const Renderer* renderer : RenderScene::Current().renderers) {
        if (camera->layers.Contains(renderer->Object().layer)) Guarded([&] { queue.Collect(*renderer); });
    }
}

}  // namespace

struct FramePainter::Passes {
    int samples;
    Gl::Device device;
    Gl::ShadowPass shadows{device};
    Gl::ScenePass scene{device};
    Gl::OverlayPass overlay{device};
    Gl::Studio studio{device};
    std::optional<Gl::RenderTarget> screen;
    DrawQueue mainQueue;
    DrawQueue sideQueue;
    Environment defaultEnvironment;

    explicit Passes(int sampleCount) : samples(sampleCount) {}

    /// Everything but the overlay, which is left prepared. Without samples the window can take the main
    /// camera's picture itself, which spares a copy; the samples of a picture must be averaged into one of
    /// the same kind, which the window is not.
    Gl::RenderTarget& DrawCameras(bool forWindow);
};

Gl::RenderTarget& FramePainter::Passes::DrawCameras(bool forWindow) {
    RenderScene& content = RenderScene::Current();
    content.studio = studio;
    device.assets.DropUnused();
    overlay.Prepare();

    // What the main camera sees casts the shadows for all.
    const Environment& environment =
        content.environments.empty() ? defaultEnvironment : *content.environments.back();
    Gather(mainQueue, Camera::Main());
    shadows.Draw(mainQueue, environment.lighting.toSun, environment.shadows);

    for (const Camera* camera : content.cameras) {
        if (!camera->target) continue;
        Gather(sideQueue, camera);
        scene.Draw(sideQueue, {environment.lighting, &environment.sky, &shadows, camera->target.get()},
                   device.assets.TargetOf(*camera->target, samples));
    }

    const glm::ivec2 size = glm::max(Screen::Size(), 1.0f);
    const bool ontoWindow = forWindow && samples == 1;
    if (!screen || !screen->HasSize(size.x, size.y) || screen->IsWindow() != ontoWindow) {
        screen.reset();
        if (ontoWindow) {
            screen.emplace(Gl::RenderTarget::OntoWindow{}, size.x, size.y);
        } else {
            screen.emplace(size.x, size.y, samples);
        }
    }
    scene.Draw(mainQueue, {environment.lighting, &environment.sky, &shadows}, *screen);
    return *screen;
}

FramePainter::FramePainter(int samples) : _passes(std::make_unique<Passes>(samples)) {}

FramePainter::~FramePainter() = default;

void FramePainter::DrawToWindow() {
    const Gl::RenderTarget& screen = _passes->DrawCameras(true);
    if (!screen.IsWindow()) screen.CopyToWindow();
    // A software renderer then fills the scene while the overlay is sent.
    glFlush();
    _passes->overlay.Draw(Screen::Size());
}

Bitmap FramePainter::DrawToBitmap() {
    const Gl::RenderTarget& screen = _passes->DrawCameras(false);
    _passes->overlay.Draw(Screen::Size());
    return screen.Read();
}

}  // namespace Engine
