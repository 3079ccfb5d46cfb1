#include "playtest/Playthrough.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "game/bonus/BonusMenu.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuUnlock.h"
#include "game/menus/MenuWin.h"
#include "playtest/AdClosing.h"
#include "playtest/Buttons.h"
#include "playtest/Session.h"
#include "playtest/Shooter.h"

namespace Playtest {

using namespace Orvane;
using States = Game::States;

namespace {

/// Lets a screen's entrance play out before it is looked at or pressed.
constexpr float SettleSeconds = 0.8f;

Game& TheGame() {
    return *OVBehaviour::GAME;
}

/// The button a player presses to go on from the screen shown, if any can be pressed.
const Engine::Button* WayOn(States state) {
    const Game& game = TheGame();
    const auto shown = [](const Ref<Engine::Button>& button) { return button && IsShown(*button); };
    switch (state) {
        case States::Home:
            // The bonus offer that covers the play button is turned down: the bot plays with what the level
            // gives.
            if (shown(game.menuHome->bonusMenu->bNoThanks)) return game.menuHome->bonusMenu->bNoThanks.Get();
            return shown(game.menuHome->bPlay) ? game.menuHome->bPlay.Get() : nullptr;
        case States::Win:
            if (shown(game.menuWin->menuUnlock->bNext)) return game.menuWin->menuUnlock->bNext.Get();
            return shown(game.menuWin->bNext) ? game.menuWin->bNext.Get() : nullptr;
        case States::Lose:
            // More arrows, for a rewarded ad, keeps the level as far as it got.
            return shown(game.menuLose->bMoreArrow) ? game.menuLose->bMoreArrow.Get() : nullptr;
        default: return nullptr;
    }
}

class Camera {
public:
    Camera(Session& session, std::string folder, int level)
        : _session(session), _folder(std::move(folder)), _level(level) {
        if (!_folder.empty()) std::filesystem::create_directories(_folder);
    }

    void Shoot(std::string_view moment) {
        if (_folder.empty()) return;
        _session.Application().SaveScreenshot(fmt::format("{}/level{:02}-{}.png", _folder, _level, moment));
    }

private:
    Session& _session;
    std::string _folder;
    int _level;
};

}  // namespace

std::string ToJson(const LevelResult& result) {
    return fmt::format(R"({{"level":{},"won":{},"shots":{},"seconds":{:.1f},"errors":{}}})", result.level,
                       result.won, result.shots, result.seconds, result.errors);
}

LevelResult PlayLevel(Session& session, Shooter& shooter, float seconds, const std::string& screenshots) {
    const int errorsBefore = session.Errors();
    LevelResult result{.level = OVBehaviour::DATAMANAGER->GetLevel()};
    Camera camera(session, screenshots, result.level);

    session.Wait(SettleSeconds);
    camera.Shoot("home");
    shooter.Reset();
    double startedAt = -1;
    bool shownInPlay = false;
    for (float played = 0; played < seconds;) {
        if (CloseAds(session)) {
            session.Step();
            continue;
        }
        const States state = TheGame().State();
        if (state == States::Playing) {
            if (startedAt < 0) startedAt = Engine::Time::Now();
            const double before = Engine::Time::Now();
            if (!shooter.TakeShot()) shooter.Step();
            played += static_cast<float>(Engine::Time::Now() - before);
            if (!shownInPlay && shooter.Shots() > 0) camera.Shoot("play"), shownInPlay = true;
            continue;
        }
        if (state == States::Win && !result.won) {
            result.won = true;
            result.seconds = Engine::Time::Now() - startedAt;
            result.shots = shooter.Shots();
            session.Wait(SettleSeconds);
            camera.Shoot("win");
            continue;
        }
        if (state == States::Home && result.won) break;
        if (const Engine::Button* button = WayOn(state)) {
            Tap(session, *button);
            session.Wait(SettleSeconds);
        } else {
            session.Step();
            played += session.FrameSeconds();
        }
    }
    if (!result.won) result.shots = shooter.Shots();
    result.errors = session.Errors() - errorsBefore;
    return result;
}

bool ReturnHome(Session& session, float seconds) {
    for (float waited = 0; waited < seconds; waited += session.FrameSeconds()) {
        if (CloseAds(session)) {
            session.Step();
            continue;
        }
        const States state = TheGame().State();
        if (state == States::Home) return true;
        const Engine::Button* back = state == States::Playing ? TheGame().menuGame->bBack.Get()
                                     : state == States::Lose  ? TheGame().menuLose->bRetry.Get()
                                                              : WayOn(state);
        if (back && IsShown(*back)) Tap(session, *back);
        session.Step();
    }
    return false;
}

}  // namespace Playtest
