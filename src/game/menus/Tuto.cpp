#include "game/menus/Tuto.h"

#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/menus/HintRules.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

constexpr int FirstLevelWithoutHint = 2;
constexpr float LingerSeconds = 0.5f;

}  // namespace

void Tuto::OnStart() {
    if (DATAMANAGER->GetLevel() >= FirstLevelWithoutHint) return Object().SetActive(false);
    StartTuto();
    PLAYER->PlayerPan().onStateUpdated.Add(*this, [this](const PanRecognizer& pan) { DestroyOnTouch(pan); });

    // The level can be won without a long swipe, and the hint must not follow the player into the next.
    GAME->onStateChange.Add(*this, [this](Game::States state) {
        if (state == Game::States::Win && !_stopTuto) StopTuto();
    });
}

void Tuto::StartTuto() {
    _stopTuto = false;
    Object().Get<CanvasGroup>().alpha = 1;
    Object().SetActive(true);
    _startTime = Time::Now();
}

void Tuto::StopTuto() {
    _stopTuto = true;
    HintRules::FadeOut(Object()).OnComplete([this] { Object().SetActive(false); });
}

void Tuto::DestroyOnTouch(const PanRecognizer& gesture) {
    if (HintRules::IsSidewaysSwipe(gesture) && !_stopTuto)
        InvokeCallback(LingerSeconds, [this] { StopTuto(); });
}

}  // namespace Orvane
