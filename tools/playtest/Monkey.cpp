#include "playtest/Monkey.h"

namespace Playtest {

App::ExitStatus RunMonkey(const CommandLine&) {
    return App::Failure;
}

}  // namespace Playtest
