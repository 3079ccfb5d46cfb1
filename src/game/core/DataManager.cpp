/*
 * Keeps the player's progress as single values behind ADataManager, with no copy in memory. An
 * unlock is a flag whose key is a category prefix followed by the label, so the same label can be
 * unlocked separately as an arrow, an arrow skin and a bow skin. Both level steps start from the
 * clamped read, so they work from a valid number.
 */
#include "game/core/DataManager.h"

#include <algorithm>

#include "game/utils/SaturatingAdd.h"
#include "zendra/core/ADataManager.h"

namespace Orvane {

int DataManager::GetLevel() const {
    return std::max(DEFAULT_LEVEL, ADataManager::GetInt(LEVEL, DEFAULT_LEVEL));
}

int DataManager::NextLevel() {
    ADataManager::SetInt(LEVEL, SaturatingAdd(GetLevel(), 1));
    return GetLevel();
}

int DataManager::PrevLevel() {
    // At level 1 the step gives 0, which the clamp raises back to 1.
    ADataManager::SetInt(LEVEL, std::max(DEFAULT_LEVEL, GetLevel() - 1));
    return GetLevel();
}

void DataManager::UnlockArrow(const std::string& label) {
    ADataManager::SetBool(ARROW + label, true);
}

bool DataManager::IsUnlockArrow(const std::string& label) const {
    return ADataManager::GetBool(ARROW + label);
}

void DataManager::UnlockSkinArrow(const std::string& label) {
    ADataManager::SetBool(SKIN_ARROW + label, true);
}

bool DataManager::IsUnlockSkinArrow(const std::string& label) const {
    return ADataManager::GetBool(SKIN_ARROW + label);
}

void DataManager::UnlockSkinBow(const std::string& label) {
    ADataManager::SetBool(SKIN_BOW + label, true);
}

bool DataManager::IsUnlockSkinBow(const std::string& label) const {
    return ADataManager::GetBool(SKIN_BOW + label);
}

int DataManager::HaveGold() const {
    return ADataManager::GetInt(GOLD);
}

void DataManager::SetGold(int gold) {
    ADataManager::SetInt(GOLD, gold);
}

}  // namespace Orvane
