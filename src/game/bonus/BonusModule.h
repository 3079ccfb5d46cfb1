#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/bonus/Bonus.h"
#include "game/core/Game.h"
#include "game/core/ISingleton.h"

namespace Orvane {

/// Owns the bonuses: applies them at each `Home` and `Playing`, and counts them down at each level's end.
/// The "offered" ones are those that the last `Reset` did not exclude. The static operations need a module.
class BonusModule : public ISingleton<BonusModule> {
public:
    using Bonuses = std::vector<Ref<Bonus>>;

    static constexpr int FULLY_UNLOCK = -1;
    static constexpr const char* BONUS = "BONUS";

    /// Each template has a `Bonus` on its root.
    explicit BonusModule(std::vector<Template> templates) : _templates(std::move(templates)) {}

    /// The module's own copies, made at creation.
    Bonuses bonuses;

    int InitOrder() const override { return -1; }

    /// These three know only the offered bonuses.
    static bool IsBonusActive(const std::string& key);
    static Bonuses GetActiveBonuses();
    static Bonuses GetInactiveBonuses();

    /// Offers what the live level does not exclude. It switches nothing on or off.
    static void Reset();

    /// Only `FULLY_UNLOCK` is stored; a count lasts no longer than the run.
    static void UnlockBonus(const std::string& key, int persistence);
    static void ActivateImmediate();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetupBonuses();
    void UpdateBonusesOnState(Game::States state);
    static int GetBonus(const std::string& key);
    static void SetBonus(const std::string& key, int persistence);

    std::vector<Template> _templates;
    Bonuses _nonExcludedBonuses;
};

}  // namespace Orvane
