#pragma once

#include <string>

#include "game/core/OVBehaviour.h"

namespace Orvane {

/// The stored progress. Every operation reads or writes the store at once.
class DataManager : public OVBehaviour {
public:
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* ARROW = "ARROW";
    static constexpr const char* SKIN_ARROW = "SKIN_ARROW";
    static constexpr const char* SKIN_BOW = "SKIN_BOW";
    static constexpr const char* GOLD = "GOLD";
    static constexpr int DEFAULT_LEVEL = 1;

    int InitOrder() const override { return -1; }

    /// The level to play next; at least 1 whatever is stored.
    int GetLevel() const;
    int NextLevel();
    int PrevLevel();

    void UnlockArrow(const std::string& label);
    bool IsUnlockArrow(const std::string& label) const;
    void UnlockSkinArrow(const std::string& label);
    bool IsUnlockSkinArrow(const std::string& label) const;
    void UnlockSkinBow(const std::string& label);
    bool IsUnlockSkinBow(const std::string& label) const;

    /// What the floating targets have paid; apart from the currency store's gold.
    int HaveGold() const;
    void SetGold(int gold);
};

}  // namespace Orvane
