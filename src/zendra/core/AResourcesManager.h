#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/platform/Resources.h"
#include "zendra/core/EngineNames.h"

namespace Orvane {

/// Loads resources by path, and logs what it found under `ZDResourceLoad`.
class AResourcesManager {
public:
    AResourcesManager() = delete;

    /// Null when it is missing.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path) {
        return Resources::Load<T>(path);
    }

    /// Every `T` of a folder, by name.
    template <class T>
    static std::map<std::string, std::shared_ptr<const T>> LoadDictionary(const std::string& path) {
        auto assets = Resources::LoadAll<T>(path);
        LogLoaded(path, assets.size(), typeid(T));
        return assets;
    }

    /// `path` followed by each index from `startIndex` on, until one is missing.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadIterator(const std::string& path, int startIndex) {
        std::vector<std::shared_ptr<const T>> assets;
        for (int index = startIndex; auto asset = Load<T>(path + std::to_string(index)); ++index) {
            assets.push_back(std::move(asset));
        }
        LogLoaded(path, assets.size(), typeid(T));
        return assets;
    }

    /// A default `T` when the text asset is missing. Needs "zendra/core/JsonObjects.h".
    template <class T>
    static T LoadJson(const std::string& file);

    static void UnloadUnusedAssets() { Resources::UnloadUnused(); }

    /// This build does not check.
    static void DebugCheckNbResources(std::string_view /*path*/, int /*nb*/) {}

private:
    static void LogLoaded(std::string_view path, std::size_t count, const std::type_info& type);
    static void DebugLog(std::string_view message);
};

}  // namespace Orvane
