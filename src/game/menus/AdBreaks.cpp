/*
 * Passes the actions on to the ads manager as callbacks. Code that depends on an action's effect
 * belongs inside the action, not after the call.
 */
#include "game/menus/AdBreaks.h"

#include "zendra/ads/AdsManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane {

void AdBreaks::Then(Action action) {
    OVBehaviour::OVMANAGER->adsManager->ShowInterstitial(std::move(action));
}

void AdBreaks::ThenEnter(Game::States state) {
    Then([state] { OVBehaviour::GAME->SetState(state); });
}

void AdBreaks::ForReward(Action grant) {
    OVBehaviour::OVMANAGER->adsManager->ShowRewarded([grant = std::move(grant)](bool earned) {
        if (earned) grant();
    });
}

}  // namespace Orvane
