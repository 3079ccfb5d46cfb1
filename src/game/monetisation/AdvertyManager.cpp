/*
 * Keeps the first manager registered and opens the ad session from it. Creation decides which
 * instance is registered, and OnStart then configures the network and raises the session flag,
 * which a later failure event lowers.
 */
#include "game/monetisation/AdvertyManager.h"

#include "game/core/Cam.h"

namespace Orvane {

void AdvertyManager::OnCreate() {
    OVBehaviour::OnCreate();
    if (Instance) {
        Destroy();
        return;
    }
    Instance = this;
}

void AdvertyManager::OnStart() {
    const Services::SurfaceAds::UserData userData{
        .consentString = "Consent strings from IAB Transparency and Consent Framework"};
    KEY = KEY_AND;
    network->Initialize({.key = KEY,
                         .mode = Services::SurfaceAds::Mode::Mobile,
                         .restrictUserData = false,
                         .userData = userData,
                         .localFeatures = false});
    network->SetMainCamera(*CAM->ovCamera);
    // Raised without waiting for the network's answer: the surfaces, which start later in the same
    // frame, read the flag once, in their own OnStart.
    sessionActivated = true;
    network->onSessionActivationFailed.Add(*this, [this] { sessionActivated = false; });
}

// A duplicate's destruction leaves the first manager registered.
void AdvertyManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
    OVBehaviour::OnDestroy();
}

}  // namespace Orvane
