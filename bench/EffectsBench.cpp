/*
 * Times the undrawn world step with one instance of each named effect in it. The counter and the
 * loop start only after 300 frames, so neither the instantiation nor the opening bursts count.
 */
#include "bench/AllocationCounter.h"
#include "content/effects/Effects.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "support/WorldTest.h"

namespace Bench {
namespace {

using namespace Engine;
using Testing::FrameSeconds;

void UndrawnFrameOfEveryLastingEffect(benchmark::State& state) {
    constexpr int FramesUntilTheBurstsAreOver = 300;
    World world;
    Resources::AddShippedRoots();
    for (const Template& effect : Content::NamedEffects()) Instantiate(effect);
    for (int i = 0; i < FramesUntilTheBurstsAreOver; ++i) world.Step(FrameSeconds);

    const AllocationCounter counter(state);
    for (auto _ : state) world.Step(FrameSeconds);
}
BENCHMARK(UndrawnFrameOfEveryLastingEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
