#pragma once

#include <optional>
#include <string>

#include "app/Application.h"
#include "engine/core/Log.h"

namespace Playtest {

using Engine::Vec2;

/// Counts the errors logged while it exists.
class ErrorCount final : public Engine::LogSink {
public:
    int errors = 0;

    void Write(Engine::LogLevel level, std::string_view) override {
        if (level == Engine::LogLevel::Error) ++errors;
    }
};

/// One run of the game without a window, stepped at a fixed rate and touched with one finger, as a player's
/// thumb would.
class Session {
public:
    /// Stores `level` in the data folder first, unless it is 1, as a returning player would have it.
    Session(const App::Options& options, int framesPerSecond, int level = 1);

    App::Application& Application() { return *_app; }
    Engine::World& World() { return _app->World(); }

    float FrameSeconds() const { return _frameSeconds; }
    Vec2 ScreenSize() { return World().screenSize; }

    void Step() { Step(_frameSeconds); }
    void Step(float realSeconds);
    void Wait(float realSeconds);

    /// The finger; each call but `Release` and `Tap` leaves the frame to the caller.
    void Press(Vec2 pixels);
    void Move(Vec2 pixels);
    void Release();
    bool IsPressing() const { return _finger.has_value(); }
    Vec2 Finger() const { return _finger.value(); }

    /// Down and up on one spot, a frame apart.
    void Tap(Vec2 pixels);

    int Errors() const { return _log.errors; }
    int Frames() const { return _frames; }

private:
    ErrorCount _log;
    float _frameSeconds;
    std::optional<App::Application> _app;
    std::optional<Vec2> _finger;
    int _frames = 0;
};

}  // namespace Playtest
