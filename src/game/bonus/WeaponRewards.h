#pragma once

#include "game/bonus/Bonus.h"

namespace Orvane {

// The bonuses that put a weapon in the player's hand. Deactivated, each hands back the level's own.

class RewardGun : public Bonus {
public:
    void Activate() override;
    void Deactivate() override;
};

class RewardRifle : public Bonus {
public:
    void Activate() override;
    void Deactivate() override;
};

class RewardGrenade : public Bonus {
public:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Orvane
