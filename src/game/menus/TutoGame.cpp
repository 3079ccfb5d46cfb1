/*
 * Shows the hint according to the level, once at start and again whenever play begins, and fades
 * it out for good when the bar has been scrolled far enough. The game's state changes drive the
 * first part and the bar's scroll events the second.
 */
#include "game/menus/TutoGame.h"

#include "game/core/DataManager.h"
#include "game/menus/HintRules.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"

namespace Orvane {
namespace {

constexpr int LevelShownAtStart = 2;
constexpr int LevelShownInPlay = 3;

/// From the bar's rest position, in canvas units.
constexpr float ScrollDistance = 300;

}  // namespace

void TutoGame::OnStart() {
    GAME->onStateChange.Add(*this, [this](Game::States state) { Set(state); });
    _bar = GAME->menuGame->scrollingActionView->Object().Get<ScrollView>();
    _bar->onValueChanged.Add(*this, [this](Vec2 movement) { DestroyOnScroll(movement); });
    Object().SetActive(DATAMANAGER->GetLevel() == LevelShownAtStart);
}

// When the scene is torn down, the bar and the game may go first.
void TutoGame::OnDestroy() {
    if (_bar) _bar->onValueChanged.Remove(*this);
    if (GAME) GAME->onStateChange.Remove(*this);
    OVBehaviour::OnDestroy();
}

void TutoGame::Set(Game::States state) {
    // A hint shown since start on level 2 goes away here when play begins, while one for level 3
    // appears. Other states leave it as it is.
    if (state == Game::States::Playing) Object().SetActive(DATAMANAGER->GetLevel() == LevelShownInPlay);
}

void TutoGame::DestroyOnScroll(Vec2 /*movement*/) {
    if (!Object().IsActive() || _stopTuto) return;
    const SceneObject& row = GAME->menuGame->scrollingActionView->scrollContent->Object();
    // The distance counts in both directions: 300 or -300 keeps the hint, 301 dismisses it.
    if (std::abs(row.LocalPosition().x) <= ScrollDistance) return;
    // Set before the fade, because scroll events go on arriving and each would start another one.
    _stopTuto = true;
    HintRules::FadeOut(Object()).OnComplete([this] { Object().Destroy(); });
}

void TutoGame::DestroyOnTouch(const PanRecognizer& gesture) {
    if (HintRules::IsSidewaysSwipe(gesture) && GAME->IsPlaying()) Object().Destroy();
}

}  // namespace Orvane
