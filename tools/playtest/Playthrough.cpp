#include "playtest/Playthrough.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/BonusMenu.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuUnlock.h"
#include "game/menus/MenuWin.h"
#include "game/people/People.h"
#include "game/weapons/Player.h"
#include "game/weapons/Weapon.h"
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

bool IsFrontmost(const Engine::Button& button) {
    return Engine::HitTest(button.Object().Get<Engine::RectTransform>().ScreenRect().Center()).button ==
           &button;
}

/// What a player presses to get out of wherever the game was left: a panel's own way out first.
const Engine::Button* WayBack(Session& session, States state) {
    for (const std::string_view name : {"Back", "Close", "Done", "No thanks", "DebuggerClose"}) {
        for (const Engine::Button* button : session.World().FindAll<Engine::Button>()) {
            if (button->Object().name == name && IsShown(*button) && IsFrontmost(*button)) return button;
        }
    }
    const Game& game = TheGame();
    if (state == States::Lose) return game.menuLose->bRetry.Get();
    return WayOn(state);
}

/// What a developer needs to see of a level that was not won.
std::string DescribePlay() {
    const Game& game = TheGame();
    const Map& map = *game.map;
    const MissionScriptable& mission = *map.CurrentMission;
    std::string people;
    for (const Ref<People>& person : map.peoples) {
        if (person)
            people += fmt::format(" {}:{}", ToString(person->idPeople), ToString(person->currentState));
    }
    return fmt::format(
        "state {}, weapon {}, mission {} of {} ({} {} {} {}), people{}", static_cast<int>(game.State()),
        OVBehaviour::PLAYER->currentWeapon->Object().name, map.ActualMission + 1, map.missionList.size(),
        mission.isSpecialRifle ? "crowd"
        : mission.isSpecial    ? ToString(mission.specialType)
                               : "hit",
        ToString(mission.IDFirst), ToString(mission.IDSecond), ToString(mission.tutoType), people);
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
    bool continued = false;
    // Counted in frames, so that neither an ad that never closes nor a stopped clock holds the bot for ever.
    const int lastFrame = session.Frames() + static_cast<int>(seconds / session.FrameSeconds());
    while (session.Frames() < lastFrame) {
        if (CloseAds(session)) {
            session.Step();
            continue;
        }
        const States state = TheGame().State();
        if (state == States::Playing) {
            if (startedAt < 0) startedAt = Engine::Time::Now();
            if (!shooter.TakeShot()) shooter.Step();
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
        // More arrows once; should the level be lost again, or the reward not come, it starts over.
        const Engine::Button* button =
            state == States::Lose && continued ? TheGame().menuLose->bRetry.Get() : WayOn(state);
        continued = continued || state == States::Lose;
        if (button && IsShown(*button)) {
            Tap(session, *button);
            session.Wait(SettleSeconds);
        } else {
            session.Step();
        }
    }
    if (!result.won) {
        result.shots = shooter.Shots();
        fmt::print(stderr, "moodshot-playtest: level {} not won: {}\n", result.level, DescribePlay());
    }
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
        const Engine::Button& play = *TheGame().menuHome->bPlay;
        if (state == States::Home && IsShown(play) && IsFrontmost(play)) return true;
        if (const Engine::Button* back = WayBack(session, state)) {
            Tap(session, *back);
            session.Wait(SettleSeconds);
        }
        session.Step();
    }
    return false;
}

}  // namespace Playtest
