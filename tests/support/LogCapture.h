#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

/// Keeps the lines logged while it exists.
class LogCapture final : public Engine::LogSink {
public:
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    void Write(Engine::LogLevel level, std::string_view line) override;
};

}  // namespace Testing
