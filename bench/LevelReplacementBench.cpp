#include "bench/ShippedGame.h"

namespace Bench {
namespace {

/// From a level being played back to the home screen of the busiest one, whose street was shown before:
/// the new level is built and its people start in the frame that follows.
void ReplacingTheLevelAtHome(benchmark::State& state) {
    constexpr int PlayedFrames = 30;
    ShippedGame game(ShippedGame::Busiest);
    game.Step();
    for (auto _ : state) {
        state.PauseTiming();
        game.Play();
        game.Step(PlayedFrames);
        state.ResumeTiming();
        game.GoHomeAt(ShippedGame::Busiest);
        game.Step();
    }
}
BENCHMARK(ReplacingTheLevelAtHome)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
