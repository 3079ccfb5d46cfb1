#pragma once

#include <functional>
#include <stdexcept>

namespace App {

/// A command line that cannot be followed.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum ExitStatus { Success = 0, Failure = 1, BadInput = 2 };

/// Runs a program's work with its log on stderr. An exception ends it with one line there and `BadInput` for
/// an option, a configuration or an asset, otherwise `Failure`.
ExitStatus RunProgram(const char* name, const std::function<ExitStatus()>& work);

}  // namespace App
