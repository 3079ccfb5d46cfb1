/*
 * Plays a range of levels with a bot, or hands over to the monkey run, and turns the outcome into
 * an exit status. The data folder is settled before either mode starts, and a temporary one is
 * removed only after the chosen run has returned. Each level's result is printed as JSON and
 * flushed before the next level begins.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "app/Program.h"
#include "playtest/CommandLine.h"
#include "playtest/Monkey.h"
#include "playtest/Playthrough.h"
#include "playtest/Session.h"
#include "playtest/Shooter.h"

namespace {

using namespace Playtest;

/// Longer than any level takes a player.
constexpr float LevelSeconds = 240;

/// A fresh folder for a run that was given none, removed with it.
class TemporaryData {
public:
    explicit TemporaryData(std::string& dataDir) {
        if (!dataDir.empty()) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "moodshot-playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
        // Writes through to the caller's options, which the run reads next; `_path` stays empty
        // for a folder that was given, so the destructor leaves that one alone.
        dataDir = _path = pattern;
    }
    ~TemporaryData() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }

private:
    std::string _path;
};

App::ExitStatus Play(const CommandLine& line) {
    Session session(line.options, line.framesPerSecond, line.firstLevel);
    Shooter shooter(session);
    bool allWell = true;
    for (int level = line.firstLevel; level <= line.lastLevel; ++level) {
        const LevelResult result = PlayLevel(session, shooter, LevelSeconds, line.screenshots);
        fmt::print("{}\n", ToJson(result));
        std::fflush(stdout);
        allWell = allWell && result.won && result.errors == 0;
        // A lost level fails the run but does not end it, unless the way home fails too.
        if (!result.won && !ReturnHome(session, LevelSeconds)) return App::Failure;
    }
    return allWell ? App::Success : App::Failure;
}

}  // namespace

int main(int argc, char** argv) {
    return App::RunProgram("moodshot-playtest", [&] {
        std::optional<CommandLine> line = CommandLine::Parse(argc, argv);
        if (!line) return App::Success;
        const TemporaryData data(line->options.dataDir);
        return line->mode == CommandLine::Mode::Play ? Play(*line) : RunMonkey(*line);
    });
}
