/*
 * Swaps the player's weapon while a weapon bonus is active. The module deactivates all its bonuses
 * before it activates the active ones, so the level's weapon is in hand first and the reward then
 * replaces it.
 */
#include "game/bonus/WeaponRewards.h"

#include "engine/core/Log.h"
#include "game/core/Map.h"
#include "game/weapons/Bow.h"
#include "game/weapons/Player.h"

namespace Orvane {
namespace {

/// The first `Home` is heard before there is a level.
void HandBackOwnWeapon() {
    Player& player = *OVBehaviour::PLAYER;
    const Ref<Map>& level = OVBehaviour::GAME->map;
    // Without a level there is no own weapon to ask for, so the bow is used.
    player.ChangeWeapon(level ? level->OwnWeapon() : *player.bow);
}

}  // namespace

void RewardGun::Activate() {
    Log::Info("gun activated");
    PLAYER->ChangeWeapon(*PLAYER->normalgun);
}

void RewardGun::Deactivate() {
    Log::Info("gin deactivated");
    HandBackOwnWeapon();
}

void RewardRifle::Activate() {
    Log::Info("riflegun activated");
    PLAYER->ChangeWeapon(*PLAYER->riflegun);
}

void RewardRifle::Deactivate() {
    Log::Info("riflegun deactivated");
    HandBackOwnWeapon();
}

void RewardGrenade::Activate() {
    Log::Info("grenade activated");
    PLAYER->ChangeWeapon(*PLAYER->grenadegun);
}

void RewardGrenade::Deactivate() {
    Log::Info("grenade deactivated");
    HandBackOwnWeapon();
}

}  // namespace Orvane
