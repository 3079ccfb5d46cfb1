/*
 * Times frames drawn offscreen: a bare clear, as the floor under any frame, and the showcase
 * filled up with balls, which is stepped and painted through `World::Step`. Both wait in
 * `glFinish`, so that the time covers the drawing itself and not just the queueing of commands.
 */
#include <GLES3/gl3.h>

#include "bench/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/render/FramePainter.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "support/Showcase.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr float FrameSeconds = 1.0f / 60;
constexpr int Width = 540;
constexpr int Height = 1170;
constexpr int Triangles = 40'000;
constexpr int WarmUpFrames = 70;

/// One ball in this many moves, and so has its shadow drawn in every frame.
constexpr int MovingShare = 10;

class Spinner final : public Component {
protected:
    void OnUpdate() override { Object().SetLocalRotation(Object().LocalRotation() * Euler(0, 1, 0)); }
};

/// The showcase, made up to `Triangles` with balls that are all in view.
void BuildBusyScene(SceneObject& scene) {
    Testing::BuildShowcase(scene);
    int triangles = 0;
    for (const MeshRenderer* renderer : scene.FindAllInChildren<MeshRenderer>()) {
        triangles += renderer->mesh->TriangleCount();
    }
    const MeshPtr ball = MeshBuilder().Detail(16).Sphere(0.22f, Rgb(0xb78cff)).Build();
    RandomSource random;
    // Goes by triangles and not by a number of balls, so the total passes `Triangles` by less than
    // one ball's worth. A showcase that already has enough gets no balls.
    for (int i = 0; triangles < Triangles; ++i, triangles += ball->TriangleCount()) {
        SceneObject& object =
            scene.AddChild("Ball", {random.Float(-3, 3), random.Float(0.2f, 3), random.Float(13, 25)});
        object.Add<MeshRenderer>(ball);
        if (i % MovingShare == 0) object.Add<Spinner>();
    }
}

void BareClear(benchmark::State& state) {
    const OffscreenContext context(Width, Height);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
    }
}
// Counts the processor time of all the process's threads, since a graphics driver may do its work
// on others than this one.
BENCHMARK(BareClear)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void DrawnFrame(benchmark::State& state) {
    // Declared first and so destroyed last: the painter and the world go while their context still
    // exists.
    const OffscreenContext context(Width, Height);
    FramePainter painter(static_cast<int>(state.range(0)));
    World world;
    world.screenSize = {Width, Height};
    world.LoadScene(BuildBusyScene);
    const Action draw = [&] {
        painter.DrawToWindow();
        glFinish();
    };
    // The warm-up frames are drawn as well, so that what is set up at the first drawing stays out
    // of the counter and the time.
    for (int i = 0; i < WarmUpFrames; ++i) world.Step(FrameSeconds, draw);

    const AllocationCounter counter(state);
    for (auto _ : state) world.Step(FrameSeconds, draw);
}
BENCHMARK(DrawnFrame)
    ->ArgName("samples")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace Bench
