#pragma once

#include "content/assets/JsonField.h"
#include "content/levels/Level.h"

namespace Content {

/// Throws `AssetError` for a file that is not in the format; whether it can be played is for `CheckLevel`.
Level ReadLevel(const JsonField& file);

}  // namespace Content
