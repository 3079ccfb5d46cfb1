#include "playtest/Session.h"

#include "engine/input/Touches.h"
#include "engine/platform/Prefs.h"
#include "game/core/DataManager.h"
#include "zendra/core/ADataManager.h"

namespace Playtest {

using namespace Engine;

namespace {

void StoreLevel(const std::string& dataDir, int level) {
    Prefs::Open(dataDir);
    Orvane::ADataManager::SetInt(Orvane::DataManager::LEVEL, level);
    Prefs::Save();
}

}  // namespace

Session::Session(const App::Options& options, int framesPerSecond, int level)
    : _frameSeconds(1.0f / static_cast<float>(framesPerSecond)) {
    if (level > Orvane::DataManager::DEFAULT_LEVEL) StoreLevel(options.dataDir, level);
    _app.emplace(options);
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
    Touches::Release(*std::exchange(_finger, std::nullopt));
    Step();
}

void Session::Tap(Vec2 pixels) {
    Press(pixels);
    Step();
    Release();
}

}  // namespace Playtest
