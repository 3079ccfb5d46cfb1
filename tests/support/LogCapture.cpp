/*
 * Sorts each logged line by its level into one of three lists, keeping a copy of the text.
 */
#include "support/LogCapture.h"

namespace Testing {

void LogCapture::Write(Engine::LogLevel level, std::string_view line) {
    switch (level) {
        case Engine::LogLevel::Info: infos.emplace_back(line); break;
        case Engine::LogLevel::Warning: warnings.emplace_back(line); break;
        case Engine::LogLevel::Error: errors.emplace_back(line); break;
    }
}

}  // namespace Testing
