/*
 * Turns three network events into two virtual calls: a failed activation leads to NoAd, an
 * activation or a delivery to AdShown, so AdShown can run repeatedly and must tolerate that.
 */
#include "game/monetisation/AdUnitFollower.h"

#include "game/monetisation/AdvertyManager.h"

namespace Orvane {

bool AdUnitFollower::HasActiveSession() const {
    const AdvertyManager* manager = AdvertyManager::Instance.Get();
    return manager && manager->sessionActivated;
}

void AdUnitFollower::SwitchOff() {
    Object().SetActive(false);
    if (gParent) gParent->SetActive(false);
}

void AdUnitFollower::FollowUnits() {
    _network = AdvertyManager::Instance->network;
    _network->onUnitActivationFailed.Add(*this, [this](Services::AdSurface&) { NoAd(); });
    _network->onUnitActivated.Add(*this, [this](Services::AdSurface&) { AdShown(); });
    _network->onAdDelivered.Add(*this, [this](Services::AdSurface&) { AdShown(); });
}

void AdUnitFollower::OnDestroy() {
    // `_network` is set only in FollowUnits, so a surface that switched itself off at its start
    // has nothing to remove.
    if (!_network) return;
    _network->onUnitActivationFailed.Remove(*this);
    _network->onUnitActivated.Remove(*this);
    _network->onAdDelivered.Remove(*this);
}

}  // namespace Orvane
