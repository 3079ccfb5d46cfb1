#pragma once

#include <map>

#include "content/assets/JsonField.h"
#include "game/core/SkinScriptable.h"

namespace Content {

/// One for every id but `Default`.
using Looks = std::map<Orvane::PeopleID, Orvane::SkinPtr>;

/// The looks of looks.json, read once a run. Throws `AssetError`.
const Looks& LoadLooks();

/// Throws `AssetError`, naming the file and the field.
Looks ReadLooks(const JsonField& file);

}  // namespace Content
