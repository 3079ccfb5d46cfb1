#pragma once

#include <optional>
#include <string>

#include "app/Options.h"

namespace Playtest {

/// What the playtest was asked for.
struct CommandLine {
    enum class Mode { Play, Monkey };

    Mode mode = Mode::Play;
    App::Options options;  ///< Its data folder is empty when none was given.
    int firstLevel = 1;
    int lastLevel = 36;
    int framesPerSecond = 60;
    int frames = 20000;       ///< For the monkey.
    std::string screenshots;  ///< A folder, or empty for none.

    /// None once `--help` has been answered. Throws `App::UsageError`.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv);
};

}  // namespace Playtest
