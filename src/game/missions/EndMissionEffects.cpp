/*
 * Listens for the mission manager's end event and plays the effect listed at that mission's index:
 * flames stop, the giant cries and shrinks away, or barbecues pop up.
 */
#include "game/missions/EndMissionEffects.h"

#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/menus/MenuGame.h"
#include "game/missions/MissionManager.h"

namespace Orvane {
namespace {

constexpr float GiantCryingSeconds = 3;
constexpr float GiantShrinkSeconds = 2.3f;
constexpr float BarbecueSeconds = 1;

}  // namespace

void EndMissionEffects::OnStart() {
    GAME->menuGame->missionManager->onEndMissionEffects.Add(*this,
                                                            [this](int mission) { onEndEvent(mission); });
}

void EndMissionEffects::OnDestroy() {
    OVBehaviour::OnDestroy();
    // Each link is tested because the game, its screen or the manager may already be gone when the
    // scene is torn down.
    const bool screenIsThere = GAME && GAME->menuGame && GAME->menuGame->missionManager;
    if (screenIsThere) GAME->menuGame->missionManager->onEndMissionEffects.Remove(*this);
}

void EndMissionEffects::onEndEvent(int etapeNum) {
    // With three effects, indices 0 to 2 play and 3 or -1 is ignored.
    if (etapeNum < 0 || etapeNum >= std::ssize(effects)) return;
    switch (effects[etapeNum]) {
        case Effects::FireFighter:
            for (const Ref<ParticleSystem>& flames : Fire) flames->Stop();
            break;
        case Effects::Giant: DefeatGiant(); break;
        case Effects::Barbecue: PopBarbecues(); break;
        case Effects::None: break;
    }
}

void EndMissionEffects::DefeatGiant() {
    Giant->defeat();
    // The giant shrinks after 3 seconds of crying and is switched off 2.3 seconds later, 5.3 in
    // all.
    InvokeCallback(GiantCryingSeconds, [&giant = Giant->Object()] {
        Tweens::Scale(giant, 0.0f, GiantShrinkSeconds).OnComplete([&giant] { giant.SetActive(false); });
    });
}

void EndMissionEffects::PopBarbecues() {
    for (const Ref<SceneObject>& barbecue : barbecues) {
        // Scaled to nothing before it is activated, so that it never appears at full size ahead of
        // the growth.
        barbecue->SetLocalScale(0);
        barbecue->SetActive(true);
        Tweens::Scale(*barbecue, 1.0f, BarbecueSeconds);
    }
}

}  // namespace Orvane
