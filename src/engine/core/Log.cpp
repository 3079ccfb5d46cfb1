/*
 * Passes each log line to the registered sinks, which enter and leave the `sinks` list through
 * their base constructor and destructor. The list does not own them.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace Engine {
namespace {

std::vector<LogSink*> sinks;

void Print(LogLevel level, std::string_view line) {
    const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(line.size()), line.data());
}

void Dispatch(LogLevel level, std::string_view line) {
    // One registered sink turns this fallback off, even if it drops the line, as a StderrLog set
    // to Warning does with Info.
    if (sinks.empty()) Print(level, line);
    for (LogSink* sink : sinks) sink->Write(level, line);
}

}  // namespace

LogSink::LogSink() {
    sinks.push_back(this);
}

LogSink::~LogSink() {
    std::erase(sinks, this);
}

void StderrLog::Write(LogLevel level, std::string_view line) {
    if (level >= _lowest) Print(level, line);
}

void Log::Info(std::string_view line) {
    Dispatch(LogLevel::Info, line);
}

void Log::Warning(std::string_view line) {
    Dispatch(LogLevel::Warning, line);
}

void Log::Error(std::string_view line) {
    Dispatch(LogLevel::Error, line);
}

}  // namespace Engine
