/*
 * Turns the arguments into a CommandLine with two subcommands, one playing a range of levels and
 * one sending random input. The options write straight into a struct that already holds the
 * defaults, and the help texts are formatted from those same defaults before parsing changes them.
 */
#include "playtest/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/OptionReading.h"

namespace Playtest {
namespace {

using App::AddFiles;
using App::AddNumber;
using App::OptionNumber;

constexpr int MostFramesPerSecond = 1000;
constexpr int MostLevels = 9999;
constexpr int MostFrames = 100'000'000;
constexpr std::string_view TemporaryFolder = "a fresh temporary folder";

void AddSeed(CLI::App& command, std::uint64_t& seed) {
    AddNumber(command, "--seed", seed, std::uint64_t{0}, UINT64_MAX,
              fmt::format("The seed of the game's and the bot's draws [{}]", seed));
}

void ReadLevels(std::string_view text, CommandLine& line) {
    // "3-7" gives 3 and 7, and "5" alone gives 5 and 5. "7-3" is out of range, because the last
    // level may not be below the first.
    const std::size_t dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == text.npos ? first : text.substr(dash + 1);
    line.firstLevel = OptionNumber("--levels", first, 1, MostLevels);
    line.lastLevel = OptionNumber("--levels", last, line.firstLevel, MostLevels);
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line{.options = {.samples = 1}};

    CLI::App parser("Plays the game through touches alone, as a player would.", "moodshot-playtest");
    parser.require_subcommand(1);

    CLI::App& play = *parser.add_subcommand("play", "Plays levels from the home screen to the win screen");
    // The callback holds a reference to the local line, which is still alive when ParseOptions
    // runs it.
    play.add_option_function<std::string>(
            "--levels", [&](const std::string& text) { ReadLevels(text, line); },
            fmt::format("The levels to play [{}-{}]", line.firstLevel, line.lastLevel))
        ->type_name("A-B");
    AddSeed(play, line.options.seed);
    AddNumber(play, "--fps", line.framesPerSecond, 1, MostFramesPerSecond,
              fmt::format("Frames per game-real second [{}]", line.framesPerSecond));
    AddFiles(play, line.options, TemporaryFolder);
    play.add_option("--screenshots", line.screenshots, "Saves each level's home, play and win frames here")
        ->type_name("DIR");

    CLI::App& monkey =
        *parser.add_subcommand("monkey", "Throws random touches at the game, then plays a level");
    AddNumber(monkey, "--frames", line.frames, 1, MostFrames,
              fmt::format("Frames of random input [{}]", line.frames));
    // Both subcommands bind the same seed and options, which cannot clash because exactly one
    // subcommand is accepted.
    AddSeed(monkey, line.options.seed);
    AddFiles(monkey, line.options, TemporaryFolder);

    if (!App::ParseOptions(parser, argc, argv)) return std::nullopt;
    // One of the two must have been given, so anything but monkey is play.
    line.mode = monkey.parsed() ? Mode::Monkey : Mode::Play;
    return line;
}

}  // namespace Playtest
