#pragma once

#include <exception>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every log line for as long as it exists. While there is no sink, lines go to stderr.
class LogSink {
public:
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    virtual void Write(LogLevel level, std::string_view line) = 0;

protected:
    LogSink();
    virtual ~LogSink();
};

/// Prints the lines of a given level and above.
class StderrLog final : public LogSink {
public:
    explicit StderrLog(LogLevel lowest) : _lowest(lowest) {}

    void Write(LogLevel level, std::string_view line) override;

private:
    LogLevel _lowest;
};

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
}  // namespace Log

/// Runs a hook or callback for the engine: an exception out of it is logged as an error and the frame goes
/// on.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("unknown exception");
    }
}

}  // namespace Engine
