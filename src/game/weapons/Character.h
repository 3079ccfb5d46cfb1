#pragma once

#include "game/core/OVBehaviour.h"

namespace Orvane {

/// The player's body: aiming turns it, and the camera and the weapons with it.
class Character : public OVBehaviour {
public:
    int index = -1;

    /// Turns toward the level's person at `index`.
    void AutoShoot();
};

}  // namespace Orvane
