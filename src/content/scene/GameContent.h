#pragma once

#include <vector>

#include "content/levels/Level.h"
#include "content/people/Looks.h"
#include "content/weapons/Catalogue.h"

namespace Content {

/// Everything that the game's scene needs from files.
struct GameContent {
    Looks looks;
    Catalogue catalogue;
    std::vector<Level> levels;
};

/// Read and checked on the first call of a run, and kept until its end. Throws `AssetError`.
const GameContent& LoadGameContent();

}  // namespace Content
