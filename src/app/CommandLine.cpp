/*
 * Turns the arguments into a `CommandLine`. Each option is registered with a target inside one
 * local `line`, and `ParseOptions` then fills those targets in. The data directory is worked out
 * last, and only if none was given. The defaults quoted in the help are read from the fields
 * before parsing, so they follow any change to the initial values.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/OptionReading.h"
#include "app/Program.h"
#include "engine/platform/Window.h"

namespace App {
namespace {

using Engine::Window;

constexpr int MostFramesPerSecond = 1000;
constexpr int MostSamples = 16;

// Splits at the first 'x': "800x600" gives {800, 600} if both sides are within the window's
// limits. "800", "800x" and "8x6x4" all end in the error, since `NumberWithin` takes nothing but
// digits.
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
    // A relative path is passed over, as the XDG base directory specification asks. "/data" gives
    // "/data/moodshot".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/moodshot", data);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/moodshot", home);
    throw UsageError("--data-dir is needed, as neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    // A fresh seed for each run, which `--seed` overwrites.
    CommandLine line{.options = {.seed = std::random_device()(), .windowed = true}};
    // The parser's options write through this reference, so `line` has to outlive the parsing.
    Options& options = line.options;

    CLI::App parser("Drag to aim, let go to shoot a feeling at a passer-by.", "moodshot");
    AddFiles(parser, options, "$XDG_DATA_HOME/moodshot");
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

    if (!ParseOptions(parser, argc, argv)) return std::nullopt;
    // Left until now so that `--help`, or a given `--data-dir`, works even where neither variable
    // is set.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    return line;
}

}  // namespace App
