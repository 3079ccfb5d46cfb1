#include "bench/ShippedGame.h"

namespace Bench {
namespace {

/// A whole start, from loading the assets to the first frame of the home screen drawn, with the files in
/// the system's cache: the first start, which fills it, is off the clock.
void StartToTheFirstFrameOfTheHomeScreen(benchmark::State& state) {
    std::optional<ShippedGame> game;
    const auto start = [&] {
        game.emplace(ShippedGame::Busiest, ShippedGame::ShippedSamples);
        game->StepDrawn();
    };
    start();
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        start();
    }
}
BENCHMARK(StartToTheFirstFrameOfTheHomeScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Bench
