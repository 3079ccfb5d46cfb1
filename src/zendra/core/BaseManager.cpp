/*
 * Reaches the hub's members through `OVMANAGER`, which must be set, with `dataManager` registered,
 * beforehand.
 */
#include "zendra/core/BaseManager.h"

#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {

OVConfig& BaseManager::Config() {
    return *OVMANAGER->ovConfig;
}

OVDataManager& BaseManager::Saved() {
    return *OVMANAGER->dataManager;
}

}  // namespace Orvane::Zendra
