/*
 * Keeps the bonuses and applies them as the game changes state. Copies of the templates are made
 * once, and stored unlocks are restored into them. `Reset` then narrows the offered list to what
 * the level allows; queries and activation go through that list, while unlocking, switching off
 * and counting down cover all bonuses.
 */
#include "game/bonus/BonusModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/bonus/ExcludeBonus.h"
#include "game/core/Map.h"

namespace Orvane {
namespace {

template <class Predicate>
BonusModule::Bonuses Where(BonusModule::Bonuses bonuses, Predicate holds) {
    // The list is taken by value, so filtering leaves the caller's own untouched.
    std::erase_if(bonuses, [&](const Ref<Bonus>& bonus) { return !holds(*bonus); });
    return bonuses;
}

Bonus* Named(const BonusModule::Bonuses& bonuses, const std::string& key) {
    const auto found = std::ranges::find(bonuses, key, &Bonus::key);
    return found == bonuses.end() ? nullptr : found->Get();
}

}  // namespace

void BonusModule::OnCreate() {
    ISingleton::OnCreate();
    // Only the registered instance sets up bonuses and listens to the game.
    if (Instance() != this) return;
    SetupBonuses();
    GAME->onStateChange.Add(*this, [this](Game::States state) { UpdateBonusesOnState(state); });
}

void BonusModule::OnDestroy() {
    ISingleton::OnDestroy();
    if (GAME) GAME->onStateChange.Remove(*this);
}

void BonusModule::SetupBonuses() {
    for (const Template& source : _templates) {
        auto& bonus = Instantiate(source, &GAME->Object()).Get<Bonus>();
        if (GetBonus(bonus.key) == FULLY_UNLOCK) bonus.persistence = FULLY_UNLOCK;
        bonuses.emplace_back(bonus);
    }
    // Until the first `Reset`, nothing is excluded.
    _nonExcludedBonuses = bonuses;
}

void BonusModule::UpdateBonusesOnState(Game::States state) {
    if (state == Game::States::Home || state == Game::States::Playing) {
        // Switching everything off first ends the effects of expired and excluded bonuses, and
        // keeps a late `Deactivate` from undoing an `Activate`.
        for (const Ref<Bonus>& bonus : bonuses) bonus->Deactivate();
        ActivateImmediate();
    } else if (state == Game::States::Lose || state == Game::States::Win) {
        for (const Ref<Bonus>& bonus : bonuses) {
            // A grant of 2 drops to 1 at the first level end and still applies to the next level;
            // the second end makes it 0. `FULLY_UNLOCK` is negative and so is not counted.
            if (bonus->persistence > 0) --bonus->persistence;
        }
    }
}

bool BonusModule::IsBonusActive(const std::string& key) {
    const Bonus* bonus = Named(Instance()->_nonExcludedBonuses, key);
    return bonus && bonus->IsActive();
}

BonusModule::Bonuses BonusModule::GetActiveBonuses() {
    return Where(Instance()->_nonExcludedBonuses, [](const Bonus& bonus) { return bonus.IsActive(); });
}

BonusModule::Bonuses BonusModule::GetInactiveBonuses() {
    return Where(Instance()->_nonExcludedBonuses, [](const Bonus& bonus) { return !bonus.IsActive(); });
}

void BonusModule::Reset() {
    const auto* excluded = GAME->map->Object().Find<ExcludeBonus>();
    Instance()->_nonExcludedBonuses = Where(Instance()->bonuses, [excluded](const Bonus& bonus) {
        return !excluded || std::ranges::count(excluded->bonuses, bonus.key) == 0;
    });
}

void BonusModule::UnlockBonus(const std::string& key, int persistence) {
    Bonus* bonus = Named(Instance()->bonuses, key);
    if (!bonus) return Log::Warning("no bonus is named " + key);
    if (persistence == FULLY_UNLOCK) SetBonus(key, persistence);
    bonus->persistence = persistence;
    // This activates the other active bonuses again too. An excluded bonus keeps its new count but
    // takes no effect until a `Reset` admits it.
    ActivateImmediate();
}

void BonusModule::ActivateImmediate() {
    for (const Ref<Bonus>& bonus : GetActiveBonuses()) bonus->Activate();
}

int BonusModule::GetBonus(const std::string& key) {
    return Prefs::GetInt(BONUS + key);
}

void BonusModule::SetBonus(const std::string& key, int persistence) {
    Prefs::SetInt(BONUS + key, persistence);
}

}  // namespace Orvane
