/*
 * Adds one to the session's count under the enumerator's number, so reordering the enumerators
 * changes what is counted.
 */
#include "game/menus/CustomEvent.h"

#include "zendra/analytics/AnalyticsManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane {

void Count(CustomEvent event) {
    Zendra::OVManager::instance->analyticsManager->AddCustomEvent(static_cast<int>(event), 1);
}

}  // namespace Orvane
