#pragma once

// The SDK's templates that read or write JSON, kept apart because the JSON header is slow to compile.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "zendra/core/ADataManager.h"
#include "zendra/core/AResourcesManager.h"

namespace Orvane {

template <class T>
T ADataManager::GetObject(std::string_view key, std::string_view value) {
    try {
        return nlohmann::json::parse(GetString(key, value)).get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning(
            fmt::format("[Zendra] The saved value {} cannot be read: using its default", GetKey(key)));
        return nlohmann::json::parse(value).get<T>();
    }
}

template <class T>
void ADataManager::SetObject(std::string_view key, const T& value) {
    SetString(key, nlohmann::json(value).dump());
}

template <class T>
T AResourcesManager::LoadJson(const std::string& file) {
    if (const auto asset = Load<TextAsset>(file)) return nlohmann::json::parse(asset->text).get<T>();
    DebugLog(fmt::format("[JSON]: {} not found !", file));
    return T{};
}

}  // namespace Orvane
