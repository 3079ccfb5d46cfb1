#pragma once

#include <vector>

#include "game/core/ArrowScriptable.h"

namespace Content {

/// The bow's arrows and the firearms' ammunition, each in the order of the bar's buttons.
struct Catalogue {
    std::vector<Orvane::ArrowPtr> arrows;
    std::vector<Orvane::ArrowPtr> ammos;
};

/// Reads assets/arrows.json. Throws `AssetError` for a catalogue that the game could not be played with.
Catalogue LoadCatalogue();

}  // namespace Content
