#include <fstream>
#include <string>

#include "bench/ShippedGame.h"

namespace Bench {
namespace {

/// The campaign and more, so that every decor has been seen before the growth is measured.
constexpr int MeasuredFrom = 72;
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

/// From the home screen: a level played for half a second, every frame drawn.
void PlayALittle(ShippedGame& game) {
    game.StepDrawn();
    game.Play();
    for (int i = 0; i < PlayedFrames; ++i) game.StepDrawn();
}

/// Levels 1 to 300 in one run, each replaced at home and played a little. Run it alone: what earlier
/// benchmarks left in the process counts too.
void MemoryOverLevels1To300(benchmark::State& state) {
    for (auto _ : state) {
        ResetPeak();
        ShippedGame game(1, ShippedGame::ShippedSamples);
        game.Step();
        double atMeasuredFrom = 0;
        for (int level = 1; level <= LastLevel; ++level) {
            if (level > 1) game.GoHomeAt(level);
            PlayALittle(game);
            if (level == MeasuredFrom) atMeasuredFrom = StatusKiB("VmRSS");
        }
        const double atLast = StatusKiB("VmRSS");
        state.counters["peakMiB"] = StatusKiB("VmHWM") / KiBInMiB;
        state.counters["level72MiB"] = atMeasuredFrom / KiBInMiB;
        state.counters["level300MiB"] = atLast / KiBInMiB;
        state.counters["growthPercent"] = 100 * (atLast - atMeasuredFrom) / atMeasuredFrom;
    }
}
BENCHMARK(MemoryOverLevels1To300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
