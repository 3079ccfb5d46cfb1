/*
 * Drives the game frame by frame and passes it one finger's touches; frames run and are counted in
 * Step(float), which Wait, Release and Tap also reach, so those calls take game time.
 */
#include "playtest/Session.h"

#include "engine/input/Touches.h"
#include "engine/platform/Prefs.h"
#include "game/core/DataManager.h"
#include "zendra/core/ADataManager.h"

namespace Playtest {

using namespace Engine;

namespace {

/// Writes the level into the data folder's saved values before anything of the game reads them.
App::Options StoringLevel(App::Options options, int level) {
    if (level <= Orvane::DataManager::DEFAULT_LEVEL) return options;
    // The hook already in the options is copied before it is replaced, and runs after the level is
    // saved.
    options.beforeStart = [level, earlier = options.beforeStart] {
        Orvane::ADataManager::SetInt(Orvane::DataManager::LEVEL, level);
        Prefs::Save();
        if (earlier) earlier();
    };
    return options;
}

}  // namespace

Session::Session(const App::Options& options, int framesPerSecond, int level)
    : _frameSeconds(1.0f / static_cast<float>(framesPerSecond)) {
    _app.emplace(StoringLevel(options, level));
    // The first frame runs here, so Frames() is already 1 when the caller gets the session.
    Step();
}

void Session::Step(float realSeconds) {
    _app->Step(realSeconds);
    ++_frames;
}

void Session::Wait(float realSeconds) {
    for (float waited = 0; waited < realSeconds; waited += _frameSeconds) Step();
}

void Session::Press(Vec2 pixels) {
    if (_finger) Release();
    Touches::Press(pixels);
    _finger = pixels;
}

void Session::Move(Vec2 pixels) {
    Touches::Move(pixels);
    _finger = pixels;
}

void Session::Release() {
    if (!_finger) return;
    // The finger is emptied before the frame is stepped, so a second Release does nothing.
    Touches::Release(*std::exchange(_finger, std::nullopt));
    Step();
}

void Session::Tap(Vec2 pixels) {
    Press(pixels);
    Step();
    Release();
}

}  // namespace Playtest
