/*
 * Starts the Facebook service when an app id is configured, reports the activation, and stops game
 * time while the game is hidden. Without an id _isEnable stays false, and both callbacks do
 * nothing.
 */
#include "zendra/analytics/FBManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {

void FBManager::OnCreate() {
    OVMANAGER->fbManager = this;
    if (Config().FbAppId.empty()) {
        OVConfig::LogWarning("[Facebook] not init");
        return;
    }
    _isEnable = true;
    // A service that is already running skips Initialize but still needs its activation reported.
    if (social->IsInitialized()) {
        InitCallback();
        return;
    }
    const Ref<FBManager> self = this;
    social->Initialize([self] { self->InitCallback(); }, [self](bool shown) { self->OnHideGame(shown); });
}

void FBManager::InitCallback() {
    if (!_isEnable) return;
    if (social->IsInitialized()) {
        social->ActivateApp();
    } else {
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void FBManager::OnHideGame(bool isGameShown) {
    // Showing the game sets the scale to 1, whatever it was before.
    if (_isEnable) Time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace Orvane::Zendra
