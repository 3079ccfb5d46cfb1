/*
 * Times the undrawn world step with 1,000 and then 10,000 root objects, each moved by its own
 * component while an endless tween scales it.
 */
#include "bench/AllocationCounter.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace Bench {
namespace {

using namespace Engine;
using Testing::FrameSeconds;

/// Walks in its update while a tween makes it pulse.
class Walker final : public Component {
protected:
    void OnStart() override { Tweens::Scale(Object(), 1.1f, 0.5f).Loops(Tween::Forever, Loop::Yoyo); }
    void OnUpdate() override {
        Object().SetLocalPosition(Object().LocalPosition() + Axis::Forward * Time::Delta());
    }
};

void FrameOfTweenedComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) world.AddRoot("Walker").Add<Walker>();
    // Start hooks run in the first step, so the tweens are made here, before the counter begins.
    world.Step(FrameSeconds);

    const AllocationCounter counter(state);
    for (auto _ : state) world.Step(FrameSeconds);
}
BENCHMARK(FrameOfTweenedComponents)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
