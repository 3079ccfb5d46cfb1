#pragma once

#include <optional>
#include <string>

namespace Engine::Files {

/// The whole of a file, or none if it cannot be read.
std::optional<std::string> Read(const std::string& file);

/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace Engine::Files
