#include "bench/AllocationCounter.h"
#include "bench/ShippedGame.h"
#include "game/weapons/Player.h"
#include "game/weapons/Rifle.h"

namespace Bench {
namespace {

using namespace Orvane;

constexpr int WarmUpFrames = 120;

/// What the rifle does in every frame while the finger moves: it fires whenever it is ready.
void FireTheRifle() {
    static_cast<Rifle&>(*OVBehaviour::PLAYER->riflegun).Shoot();
}

/// The busiest level being played with the rifle firing. A win would end the firing, so the level is
/// played again from its start, off the clock, whenever one comes.
template <class StepOnce>
void FramesOfTheBusiestLevel(benchmark::State& state, ShippedGame& game, StepOnce stepOnce) {
    const auto playFromTheStart = [&] {
        game.GoHomeAt(ShippedGame::Busiest);
        game.Play();
        for (int i = 0; i < WarmUpFrames; ++i) {
            FireTheRifle();
            stepOnce();
        }
    };
    game.Step();
    game.Play();
    playFromTheStart();
    const AllocationCounter counter(state);
    for (auto _ : state) {
        FireTheRifle();
        stepOnce();
        if (game.TheGame().IsPlaying()) continue;
        state.PauseTiming();
        playFromTheStart();
        state.ResumeTiming();
    }
}

void UndrawnFrameOfTheBusiestLevel(benchmark::State& state) {
    ShippedGame game(ShippedGame::Busiest);
    FramesOfTheBusiestLevel(state, game, [&] { game.Step(); });
}
BENCHMARK(UndrawnFrameOfTheBusiestLevel)->Unit(benchmark::kMillisecond);

void DrawnFrameOfTheBusiestLevel(benchmark::State& state) {
    ShippedGame game(ShippedGame::Busiest, static_cast<int>(state.range(0)));
    FramesOfTheBusiestLevel(state, game, [&] { game.StepDrawn(); });
}
BENCHMARK(DrawnFrameOfTheBusiestLevel)
    ->ArgName("samples")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace Bench
