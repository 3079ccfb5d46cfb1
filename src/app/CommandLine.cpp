#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Program.h"
#include "engine/platform/Window.h"

namespace App {
namespace {

using Engine::Window;

constexpr int MostFramesPerSecond = 1000;
constexpr int MostSamples = 16;

/// Decimal digits and nothing else; CLI11's own conversion wraps "-1" and reads "010" as octal.
template <class T>
std::optional<T> NumberWithin(std::string_view text, T min, T max) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || number < min || number > max) return std::nullopt;
    return number;
}

template <class T>
void AddNumber(CLI::App& parser, const std::string& name, T& target, T min, T max, const std::string& help) {
    const auto read = [=, &target](const std::string& text) {
        const std::optional<T> number = NumberWithin(text, min, max);
        if (!number)
            throw UsageError(
                fmt::format("{} {}: expected a whole number from {} to {}", name, text, min, max));
        target = *number;
    };
    parser.add_option_function<std::string>(name, read, help)->type_name("N");
}

Engine::Vec2 ParseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = NumberWithin(text.substr(0, cross), Window::ShortestSide, Window::LongestSide);
        const auto height = NumberWithin(text.substr(cross + 1), Window::ShortestSide, Window::LongestSide);
        if (width && height) return {*width, *height};
    }
    throw UsageError(fmt::format("--size {}: expected WxH, each from {} to {}", text, Window::ShortestSide,
                                 Window::LongestSide));
}

std::string DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/moodshot", data);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/moodshot", home);
    throw UsageError("--data-dir is needed, as neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line{.options = {.seed = std::random_device()(), .windowed = true}};
    Options& options = line.options;
    const auto notEmpty = [](const std::string& path) { return path.empty() ? "expected a path" : ""; };

    CLI::App parser("Drag to aim, let go to shoot a feeling at a passer-by.", "moodshot");
    parser.add_option("--data-dir", options.dataDir, "Where progress is saved [$XDG_DATA_HOME/moodshot]")
        ->type_name("DIR")
        ->check(notEmpty);
    parser.add_option("--config", options.configFile, "A JSON object to lay over the shipped configuration")
        ->type_name("FILE")
        ->check(notEmpty);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "The window's size [portrait, fitting the display]")
        ->type_name("WxH");
    AddNumber(parser, "--seed", options.seed, std::uint64_t{0}, UINT64_MAX,
              "The seed of the game's draws [random]");
    AddNumber(parser, "--fps", line.framesPerSecond, 0, MostFramesPerSecond,
              fmt::format("Frames per second; 0 is uncapped [{}]", line.framesPerSecond));
    AddNumber(parser, "--samples", options.samples, 1, MostSamples,
              fmt::format("Samples per pixel; 1 is without antialiasing [{}]", options.samples));
    parser.set_version_flag("--version", fmt::format("moodshot {}", BuildInfo::Version()));

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    return line;
}

}  // namespace App
