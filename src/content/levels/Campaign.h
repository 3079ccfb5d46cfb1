#pragma once

#include <vector>

#include "content/levels/Level.h"
#include "content/weapons/Catalogue.h"

namespace Content {

/// Once every level has been played, those before this one are never drawn again: they teach the game.
inline constexpr int FirstReplayedMap = 3;

/// Reads and checks every file of assets/Maps, in playing order, and adds their templates to the resources.
/// Throws `AssetError`.
std::vector<Level> LoadCampaign(const Catalogue& catalogue);

}  // namespace Content
