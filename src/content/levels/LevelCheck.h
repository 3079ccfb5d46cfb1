#pragma once

#include "content/assets/JsonField.h"
#include "content/levels/Level.h"
#include "content/weapons/Catalogue.h"

namespace Content {

/// Throws `AssetError`, naming the field of `file`, for whatever would quietly break `level` when it is
/// played as level `number`, counted from 1.
void CheckLevel(const Level& level, int number, const Catalogue& catalogue, const JsonField& file);

}  // namespace Content
