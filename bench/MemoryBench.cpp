#include <fstream>
#include <string>

#include "bench/ShippedGame.h"

namespace Bench {
namespace {

constexpr int FirstLevel = 72;
constexpr int LastLevel = 300;
/// More than the graphics device's copies wait for before they are dropped.
constexpr int PlayedFrames = 31;
constexpr double KiBInMiB = 1024;

/// A line of /proc/self/status such as "VmRSS:  1234 kB", in KiB.
double StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
    }
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

/// From here on, the peak counts from what the process holds now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// A level played a little: built at home and played for half a second, every frame drawn.
void PlayALittle(ShippedGame& game, int level) {
    game.GoHomeAt(level);
    game.StepDrawn();
    game.Play();
    for (int i = 0; i < PlayedFrames; ++i) game.StepDrawn();
}

/// Run it alone: what earlier benchmarks left in the process counts too.
void MemoryOverLevels72To300(benchmark::State& state) {
    for (auto _ : state) {
        ResetPeak();
        ShippedGame game(FirstLevel, ShippedGame::ShippedSamples);
        game.Step();
        game.Play();
        game.StepDrawn();
        PlayALittle(game, FirstLevel);
        const double atFirst = StatusKiB("VmRSS");
        for (int level = FirstLevel + 1; level <= LastLevel; ++level) PlayALittle(game, level);
        const double atLast = StatusKiB("VmRSS");
        state.counters["peakMiB"] = StatusKiB("VmHWM") / KiBInMiB;
        state.counters["firstMiB"] = atFirst / KiBInMiB;
        state.counters["lastMiB"] = atLast / KiBInMiB;
        state.counters["growthPercent"] = 100 * (atLast - atFirst) / atFirst;
    }
}
BENCHMARK(MemoryOverLevels72To300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
