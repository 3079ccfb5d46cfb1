#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/BuildInfo.h"
#include "engine/platform/Files.h"
#include "support/VirtualDisplay.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;

constexpr auto SettlingTime = 2s;

/// The processor time that a process has used so far, in seconds.
double ProcessorSeconds(int processId) {
    std::ifstream file("/proc/" + std::to_string(processId) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name, in brackets, may hold blanks; the user and system times are the 12th and 13th fields after
    // it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int i = 0; i < 11; ++i) fields >> skipped;
    double userTicks = 0;
    double systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The program on a display of its own, its window unmapped as when it is minimised. Each iteration is a
/// second of real time; "processorPercent" is the share of one core that the program used meanwhile.
void ProgramWhileMinimised(benchmark::State& state) {
    const Testing::TempFolder folder;
    const Testing::VirtualDisplay display;
    Testing::Process game({"env", "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + folder.Path(),
                           Engine::Files::ProgramFolder() + "/moodshot", "--size", "540x1170"});
    display.Drive(App::BuildInfo::Title, "windowunmap %1");
    std::this_thread::sleep_for(SettlingTime);

    const double before = ProcessorSeconds(game.Id());
    for (auto _ : state) std::this_thread::sleep_for(1s);
    const double used = ProcessorSeconds(game.Id()) - before;
    state.counters["processorPercent"] = 100 * used / static_cast<double>(state.iterations());
}
BENCHMARK(ProgramWhileMinimised)->Iterations(10)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace Bench
