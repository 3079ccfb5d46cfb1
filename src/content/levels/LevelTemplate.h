#pragma once

#include "content/levels/Level.h"
#include "content/weapons/Catalogue.h"
#include "game/core/MapTemplate.h"

namespace Content {

/// The template that the game copies to play `level`. The catalogue must last as long as it does.
Orvane::MapTemplate MakeLevelTemplate(std::string name, Level level, const Catalogue& catalogue);

}  // namespace Content
