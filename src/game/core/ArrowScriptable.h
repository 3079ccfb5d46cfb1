#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/core/ArrowType.h"

namespace Orvane {

/// One kind of arrow or ammunition.
struct ArrowScriptable {
    std::string name;  ///< The label of its stored unlock: renaming it locks the arrow again.
    ArrowType arrowType = ArrowType::Default;
    Engine::Template arrow;
    Engine::SpritePtr arrowIcon;
    int unlockLvl = 1;
    std::vector<Engine::Color> rifleMats;  ///< One colour for each material of the rifle and the sniper gun.
};

using ArrowPtr = std::shared_ptr<const ArrowScriptable>;

}  // namespace Orvane
