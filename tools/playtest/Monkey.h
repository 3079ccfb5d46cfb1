#pragma once

#include "app/Program.h"

namespace Playtest {

struct CommandLine;

/// Throws random touches, drags, pauses, resizes and uneven frames at the game, then has the bot win a level.
App::ExitStatus RunMonkey(const CommandLine& line);

}  // namespace Playtest
