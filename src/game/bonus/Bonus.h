#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// A perk that the bonus module switches on and off as the game changes state.
class Bonus : public OVBehaviour {
public:
    std::string key;  ///< Also its name in the menus, and part of its stored key.
    SpritePtr sprite;
    int cost = 0;

    /// How many more level ends it lasts: 0 while inactive, `BonusModule::FULLY_UNLOCK` for good.
    int persistence = 0;

    bool IsActive() const { return persistence != 0; }

    /// Either may be called again while it already holds.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace Orvane
