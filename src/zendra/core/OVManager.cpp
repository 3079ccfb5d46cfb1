/*
 * Sets up the single hub and tracks whether a game is under way. `OnCreate` publishes the instance
 * that the managers register with, and `OnStart` then counts the launch. A game's start and finish
 * go to analytics and the saved counters as a pair, guarded by `_hasGameStarted`.
 */
#include "zendra/core/OVManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppInfo.h"
#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/attribution/MmpManager.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"

namespace Orvane::Zendra {
namespace {

constexpr int MilestoneLaunch = 20;

}  // namespace

bool OVManager::IsTestBuild() {
    return AppInfo::Current().isTestBuild;
}

int OVManager::GetPlayerLaunchCount() const {
    return Saved().GetPlayerLaunchCount();
}

void OVManager::OnGameStarted(int level) {
    if (_hasGameStarted) return;
    _hasGameStarted = true;
    analyticsManager->OnGameStarted(level);
    Saved().IncrementPlayerGameCount();
    _currentLevel = level;
}

void OVManager::OnGameFinished(bool levelComplete, float score) {
    if (!_hasGameStarted) return;
    _hasGameStarted = false;
    analyticsManager->OnGameFinished(levelComplete, score);
    dataManager->IncrementLevelPlayed(_currentLevel, levelComplete);
}

void OVManager::OnCreate() {
    if (instance) {
        // Deactivated too, or its managers would wake and take the first hub's fields.
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    instance = this;
    OVMANAGER = this;
    Object().MakePersistent();
    if (!IsTestBuild()) {
        // With the mask at 0, `Logs` is false for every category.
        ovConfig->activeLogs = 0;
        ovConfig->ABDebugLog = false;
    }
    Log::Info("[Zendra] OVManager : Initialize !");
}

void OVManager::OnStart() {
    dataManager->IncrementPlayerLaunchCount();
    // Tested after the increment: a saved 19 becomes 20 and subscribes, while 21 does not. The
    // event itself waits for `OnMmpsInit`.
    if (GetPlayerLaunchCount() == MilestoneLaunch) {
        mmpManager->OnMmpsInit.Add(*this, [this] { mmpManager->SendEvent("20_game_launch"); });
    }
}

}  // namespace Orvane::Zendra
