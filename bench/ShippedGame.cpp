/*
 * Runs the application without a window and steers it by setting the game's state directly. The
 * level is stored before the scene is built, and steps have a fixed length, so that runs are
 * comparable. Context and painter are made at the first drawn frame, which spares undrawn runs the
 * cost.
 */
#include "bench/ShippedGame.h"

#include <GLES3/gl3.h>

#include "engine/platform/DeviceInfo.h"
#include "game/core/DataManager.h"
#include "game/core/ResourcesManager.h"
#include "zendra/core/ADataManager.h"

namespace Bench {

using namespace Engine;

ShippedGame::ShippedGame(int level, int samples) : _samples(samples) {
    _app.emplace(
        App::Options{.dataDir = _folder.PathOf("data"), .isTestBuild = false, .beforeStart = [level] {
                         DeviceInfo::Current().systemLanguage = "en";
                         Orvane::ADataManager::SetInt(Orvane::DataManager::LEVEL, level);
                     }});
}

void ShippedGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) _app->Step(FrameSeconds);
}

void ShippedGame::Play() {
    TheGame().SetState(Orvane::Game::States::Playing);
    Step();
}

void ShippedGame::GoHomeAt(int level) {
    using namespace Orvane;
    ADataManager::SetInt(DataManager::LEVEL, level);
    OVBehaviour::RESOURCESMANAGER->mapLast = nullptr;
    TheGame().SetState(Game::States::Home);
}

void ShippedGame::StepDrawn() {
    if (!_painter) {
        const Vec2 size = _app->World().screenSize;
        _context.emplace(static_cast<int>(size.x), static_cast<int>(size.y), _samples == 1);
        _painter.emplace(_samples);
    }
    // Steps the world itself, because `Application::Step` draws nothing when there is no window.
    _app->World().Step(FrameSeconds, [this] {
        _painter->DrawToWindow();
        glFinish();
    });
}

}  // namespace Bench
