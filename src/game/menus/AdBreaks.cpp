#include "game/menus/AdBreaks.h"

#include "zendra/ads/AdsManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane {

void AdBreaks::ThenEnter(Game::States state) {
    OVBehaviour::OVMANAGER->adsManager->ShowInterstitial([state] { OVBehaviour::GAME->SetState(state); });
}

void AdBreaks::ForReward(Action grant) {
    OVBehaviour::OVMANAGER->adsManager->ShowRewarded([grant = std::move(grant)](bool earned) {
        if (earned) grant();
    });
}

}  // namespace Orvane
