#include <array>

#include "bench/ShippedGame.h"

namespace Bench {
namespace {

/// In another street than the busiest level's.
constexpr int Neighbour = 34;
constexpr int PlayedFrames = 40;

/// From a level being played back to the home screen of another, whose street was shown before: the new
/// level is built and its people start in the frame that follows, which "drawn" also draws as shipped, with
/// whatever the graphics device needs of the street uploaded again. With "otherStreet" the busiest level
/// and its neighbour take turns; without it, the busiest level follows itself.
void ReplacingTheLevelAtHome(benchmark::State& state) {
    const bool drawn = state.range(1) != 0;
    const std::array levels{ShippedGame::Busiest, state.range(0) != 0 ? Neighbour : ShippedGame::Busiest};
    ShippedGame game(levels[0], ShippedGame::ShippedSamples);
    const auto step = [&] { drawn ? game.StepDrawn() : game.Step(); };
    const auto playALittle = [&] {
        game.Play();
        for (int i = 0; i < PlayedFrames; ++i) step();
    };
    step();
    playALittle();
    game.GoHomeAt(levels[1]);  // Seen once, off the clock.
    step();
    for (int turn = 0; auto _ : state) {
        state.PauseTiming();
        playALittle();
        state.ResumeTiming();
        game.GoHomeAt(levels[++turn % 2]);
        step();
    }
}
BENCHMARK(ReplacingTheLevelAtHome)
    ->ArgNames({"otherStreet", "drawn"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Bench
