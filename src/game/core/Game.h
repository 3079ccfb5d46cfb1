#pragma once

#include "game/core/ArrowType.h"
#include "game/core/OVBehaviour.h"
#include "game/people/PeopleID.h"

namespace Orvane {

class DecorManager;
class Map;
class MenuGame;
class MenuHome;
class MenuLose;
class MenuWin;

/// The game's state machine. It owns the live level and shows one of the four screens at a time.
class Game : public OVBehaviour {
public:
    enum class States { None, Home, Playing, Lose, Win };

    using GameStateEvent = Event<States>;

    /// Carries who was hit, that person's partner (or `Default`) and the feeling.
    using ArrowHitEvent = Event<PeopleID, PeopleID, ArrowType>;

    /// Raised ahead of the state's own work: on `Home`, listeners still see the old level.
    GameStateEvent onStateChange;
    ArrowHitEvent onArrowHit;

    Ref<MenuHome> menuHome;
    Ref<MenuGame> menuGame;
    Ref<MenuLose> menuLose;
    Ref<MenuWin> menuWin;
    Ref<DecorManager> decorManager;

    /// The live level; none before the first `Home`.
    Ref<Map> map;

    States State() const { return _state; }
    void SetState(States value);
    bool IsPlaying() const { return _state == States::Playing; }

    /// Replaces the live level with a fresh copy of the current template.
    void Reset();

    /// Both act only while playing, so late callbacks are harmless.
    void Win();
    void Lose();

    static bool Ab_Reward() { return false; }

protected:
    void OnStart() override;

private:
    template <class Menu>
    void ShowOnly(Menu& menu);
    void PlayJingle(const std::string& name) const;

    States _state = States::None;
};

}  // namespace Orvane
