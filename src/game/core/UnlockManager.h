#pragma once

#include <vector>

#include "game/core/ArrowScriptable.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// The catalogue of the bow's arrows and the firearms' ammunition.
class UnlockManager : public OVBehaviour {
public:
    UnlockManager(std::vector<ArrowPtr> arrows, std::vector<ArrowPtr> ammos)
        : _arrows(std::move(arrows)), _ammos(std::move(ammos)) {}

    /// Stores the unlock of every arrow that the stored level has reached.
    void Init();

    /// By unlock level, ties in their configured order: the bar's buttons index both lists.
    std::vector<ArrowPtr> SortedArrows() const;
    std::vector<ArrowPtr> SortedAmmos() const;

    /// Each is null when there is no such definition.
    ArrowPtr GetAbilityFirstLock() const;
    ArrowPtr GetAbilityLastUnlocked() const;
    ArrowPtr GetConcreteAmmo(ArrowType arrowType) const;

private:
    std::vector<ArrowPtr> _arrows;
    std::vector<ArrowPtr> _ammos;
};

}  // namespace Orvane
