/*
 * Moves the game between its states: a change is stored, announced to listeners, and then does its
 * own work on the level, the manager and the screens. Home builds the level, Playing starts it,
 * and Win and Lose are reached from Playing through the guarded calls.
 */
#include "game/core/Game.h"

#include "game/core/DataManager.h"
#include "game/core/DecorManager.h"
#include "game/core/Map.h"
#include "game/core/ResourcesManager.h"
#include "game/core/Sounds.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuWin.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVManager.h"

namespace Orvane {

void Game::OnStart() {
    SetState(States::Home);
    OVMANAGER->ovConfig->SoundEffect = true;
}

void Game::SetState(States value) {
    // Setting the current state again does nothing, so a repeated Home neither rebuilds the level
    // nor raises the event.
    if (value == _state) return;
    // Stored before the event, so a listener that asks for the state already gets the new one.
    _state = value;
    onStateChange.Raise(value);

    switch (value) {
        case States::Home:
            Reset();
            ShowOnly(*menuHome);
            break;
        case States::Playing:
            OVMANAGER->OnGameStarted(DATAMANAGER->GetLevel());
            ShowOnly(*menuGame);
            break;
        case States::Lose:
            OVMANAGER->OnGameFinished(false, 0);
            ShowOnly(*menuLose);
            PlayJingle(Sounds::AnyOf("Lose", 2));
            break;
        case States::Win:
            // Lets the next Home choose a template for the advanced level; a loss keeps this one,
            // so the same level is replayed.
            RESOURCESMANAGER->mapLast = nullptr;
            OVMANAGER->OnGameFinished(true, 0);
            // Comes after the report, so the stored level is still the one just won while the
            // manager handles it.
            DATAMANAGER->NextLevel();
            ShowOnly(*menuWin);
            PlayJingle("Win");
            break;
        case States::None: break;
    }
}

void Game::Reset() {
    if (map) map->Object().Destroy();
    const MapTemplatePtr chosen = RESOURCESMANAGER->GetMap();
    decorManager->ChangeDecor(chosen->decorID);
    map = Instantiate(chosen->level, &Object()).Get<Map>();
}

void Game::Win() {
    if (IsPlaying()) SetState(States::Win);
}

void Game::Lose() {
    if (IsPlaying()) SetState(States::Lose);
}

template <class Menu>
void Game::ShowOnly(Menu& menu) {
    menuHome->Hide();
    menuGame->Hide();
    menuLose->Hide();
    menuWin->Hide();
    menu.Display();
}

void Game::PlayJingle(const std::string& name) const {
    Sounds::Play(name, {.pitch = Sounds::AsRecorded, .key = Sounds::KeyOf(*this)});
}

}  // namespace Orvane
