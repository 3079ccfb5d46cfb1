/*
 * Registers one manager, starts the placement network with its sound off, and passes its events on
 * to analytics. An impression adds a revenue record to the session and then signals that an ad was
 * shown, while a click only signals.
 */
#include "game/monetisation/GadsmeManager.h"

#include "game/core/Cam.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane {
namespace {

Zendra::AnalyticsManager& Analytics() {
    return *Zendra::OVManager::instance->analyticsManager;
}

}  // namespace

// Without the base's creation hook.
void GadsmeManager::OnCreate() {
    // A duplicate destroys its scene object and leaves `instance` pointing to the first manager.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
}

void GadsmeManager::OnStart() {
    network->SetCamera(*CAM->ovCamera);
    network->Init();
    network->SetSoundEnabled(false);
    network->onImpression.Add(
        *this, [this](const Services::PlacementImpression& impression) { OnImpression(impression); });
    network->onAdClicked.Add(*this, [this](const std::string&) { OnClick(); });
}

void GadsmeManager::OnImpression(const Services::PlacementImpression& impression) {
    // The record goes in before InappAdShow, so the session already holds this impression when
    // that call runs.
    Analytics().GetSession().ads_inapp.push_back({.revenue = static_cast<float>(impression.netRevenue),
                                                  .country_code = impression.countryCode,
                                                  .currency = impression.currency});
    Analytics().InappAdShow();
}

void GadsmeManager::OnClick() {
    Analytics().InappAdClick();
}

}  // namespace Orvane
