#pragma once

#include <map>

#include "engine/platform/Resources.h"
#include "game/core/SkinScriptable.h"

namespace Content {

/// One for every id but `Default`.
using Looks = std::map<Orvane::PeopleID, Orvane::SkinPtr>;

/// The looks of looks.json, read once a run. Throws `AssetError`.
const Looks& LoadLooks();

/// Throws `AssetError`, naming the file and the field.
Looks ParseLooks(const Engine::TextAsset& source);

}  // namespace Content
