/*
 * Answers questions about the catalogue by walking it in unlock order and asking the data manager
 * which names are unlocked. The queries keep no result: each sorts a fresh copy, so the configured
 * lists stay in their own order.
 */
#include "game/core/UnlockManager.h"

#include <algorithm>

#include "game/core/DataManager.h"

namespace Orvane {
namespace {

std::vector<ArrowPtr> ByUnlockLevel(std::vector<ArrowPtr> definitions) {
    std::ranges::stable_sort(definitions, {}, &ArrowScriptable::unlockLvl);
    return definitions;
}

}  // namespace

void UnlockManager::Init() {
    for (const ArrowPtr& arrow : _arrows) {
        if (arrow->unlockLvl <= DATAMANAGER->GetLevel()) DATAMANAGER->UnlockArrow(arrow->name);
    }
}

std::vector<ArrowPtr> UnlockManager::SortedArrows() const {
    return ByUnlockLevel(_arrows);
}

std::vector<ArrowPtr> UnlockManager::SortedAmmos() const {
    return ByUnlockLevel(_ammos);
}

ArrowPtr UnlockManager::GetAbilityFirstLock() const {
    for (const ArrowPtr& arrow : SortedArrows()) {
        if (!DATAMANAGER->IsUnlockArrow(arrow->name)) return arrow;
    }
    return nullptr;
}

ArrowPtr UnlockManager::GetAbilityLastUnlocked() const {
    ArrowPtr last;
    for (const ArrowPtr& arrow : SortedArrows()) {
        // The walk goes on after a match, so the highest unlocked level wins. With levels 1, 3 and
        // 5, of which 3 is locked, this gives 5 while GetAbilityFirstLock gives 3.
        if (DATAMANAGER->IsUnlockArrow(arrow->name)) last = arrow;
    }
    return last;
}

ArrowPtr UnlockManager::GetConcreteAmmo(ArrowType arrowType) const {
    for (const ArrowPtr& ammo : SortedAmmos()) {
        if (ammo->arrowType == arrowType) return ammo;
    }
    return nullptr;
}

}  // namespace Orvane
