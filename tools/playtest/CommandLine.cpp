#include "playtest/CommandLine.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Program.h"

namespace Playtest {
namespace {

using App::UsageError;

constexpr int MostFramesPerSecond = 1000;
constexpr int MostLevels = 9999;

int NumberWithin(std::string_view name, std::string_view text, int min, int max) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || number < min || number > max)
        throw UsageError(fmt::format("{} {}: expected a whole number from {} to {}", name, text, min, max));
    return number;
}

void AddNumber(CLI::App& command, const std::string& name, int& target, int min, int max,
               const std::string& help) {
    command
        .add_option_function<std::string>(
            name, [=, &target](const std::string& text) { target = NumberWithin(name, text, min, max); },
            fmt::format("{} [{}]", help, target))
        ->type_name("N");
}

void AddSeed(CLI::App& command, std::uint64_t& seed) {
    command
        .add_option_function<std::string>(
            "--seed",
            [&seed](const std::string& text) {
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
                if (error != std::errc{} || end != text.data() + text.size())
                    throw UsageError(fmt::format("--seed {}: expected a whole number", text));
            },
            "The seed of the game's and the bot's draws [1]")
        ->type_name("N");
}

void AddData(CLI::App& command, App::Options& options) {
    const auto notEmpty = [](const std::string& path) { return path.empty() ? "expected a path" : ""; };
    command.add_option("--data-dir", options.dataDir, "Where progress is saved [a fresh temporary folder]")
        ->type_name("DIR")
        ->check(notEmpty);
    command.add_option("--config", options.configFile, "A JSON object to lay over the shipped configuration")
        ->type_name("FILE")
        ->check(notEmpty);
}

void ReadLevels(std::string_view text, CommandLine& line) {
    const std::size_t dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == text.npos ? first : text.substr(dash + 1);
    line.firstLevel = NumberWithin("--levels", first, 1, MostLevels);
    line.lastLevel = NumberWithin("--levels", last, line.firstLevel, MostLevels);
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line{.options = {.samples = 1}};

    CLI::App parser("Plays the game through touches alone, as a player would.", "moodshot-playtest");
    parser.require_subcommand(1);

    CLI::App& play = *parser.add_subcommand("play", "Plays levels from the home screen to the win screen");
    play.add_option_function<std::string>(
            "--levels", [&](const std::string& text) { ReadLevels(text, line); },
            fmt::format("The levels to play [{}-{}]", line.firstLevel, line.lastLevel))
        ->type_name("A-B");
    AddSeed(play, line.options.seed);
    AddNumber(play, "--fps", line.framesPerSecond, 1, MostFramesPerSecond, "Frames per game-real second");
    AddData(play, line.options);
    play.add_option("--screenshots", line.screenshots, "Saves each level's home, play and win frames here")
        ->type_name("DIR");

    CLI::App& monkey =
        *parser.add_subcommand("monkey", "Throws random touches at the game, then plays a level");
    AddNumber(monkey, "--frames", line.frames, 1, 100'000'000, "Frames of random input");
    AddSeed(monkey, line.options.seed);
    AddData(monkey, line.options);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    line.mode = monkey.parsed() ? Mode::Monkey : Mode::Play;
    return line;
}

}  // namespace Playtest
