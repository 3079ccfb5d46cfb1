/*
 * Turns the way a program's work ends into an exit status. The log is made before the work and
 * outlives it, so it also covers the handlers, each of which prints the error after the program's
 * name.
 */
#include "app/Program.h"

#include <fmt/core.h>

#include "app/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetError.h"

namespace App {

using namespace Engine;

ExitStatus RunProgram(const char* name, const std::function<ExitStatus()>& work) {
    const StderrLog log(BuildInfo::IsTestBuild() ? LogLevel::Info : LogLevel::Warning);
    const auto stop = [name](const std::exception& error, ExitStatus status) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return status;
    };
    try {
        // The first handler that fits is taken, so the general one must stay last or bad input
        // would count as `Failure`.
        return work();
    } catch (const UsageError& error) {
        return stop(error, BadInput);
    } catch (const AssetError& error) {
        return stop(error, BadInput);
    } catch (const std::exception& error) {
        return stop(error, Failure);
    }
}

}  // namespace App
