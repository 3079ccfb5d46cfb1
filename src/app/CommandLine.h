#pragma once

#include <optional>

#include "app/Options.h"

namespace App {

/// What the game's program was asked for.
struct CommandLine {
    Options options;
    int framesPerSecond = 60;

    /// None once `--help` or `--version` has been answered. Throws `UsageError`.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv);
};

}  // namespace App
