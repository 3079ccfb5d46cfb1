#pragma once

#include <string>
#include <vector>

#include "game/core/OVBehaviour.h"

namespace Orvane {

/// On a level's root: the keys of the bonuses that the level neither offers nor activates.
class ExcludeBonus : public OVBehaviour {
public:
    std::vector<std::string> bonuses;
};

}  // namespace Orvane
