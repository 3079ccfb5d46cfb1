#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/platform/AssetError.h"

namespace Engine {

/// A .json file as it stands; its loader is built in.
struct TextAsset {
    std::string name;  ///< Without folder or extension.
    std::string text;
    std::string file;  ///< Where it was read from, for messages.
};

/// Assets by type and path. A path such as "Maps/Map3" has no extension and cannot leave the asset folders.
namespace Resources {

namespace Untyped {
using Asset = std::shared_ptr<const void>;
Asset Load(const std::type_info& type, std::string_view path);
std::map<std::string, Asset> LoadAll(const std::type_info& type, std::string_view folder);
void Add(const std::type_info& type, std::string_view path, Asset asset);
void AddLoader(const std::type_info& type, std::string_view extension,
               std::function<Asset(const std::string& file)> load);

template <class T, class Made>
Asset Share(Made&& made) {
    if constexpr (std::is_convertible_v<Made, std::shared_ptr<const T>>) {
        return std::shared_ptr<const T>(std::forward<Made>(made));
    } else {
        return std::make_shared<T>(std::forward<Made>(made));
    }
}
}  // namespace Untyped

/// Adds a folder to look in; a world starts with none. Of two files at one path the later root's wins.
void AddRoot(std::string folder);

/// Adds the authored and the generated assets, which the build puts beside its programs.
void AddShippedRoots();

/// Null if there is none. The asset is loaded once and shared; what its loader throws is passed on.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(Untyped::Load(typeid(T), path));
}

/// Every `T` in a folder and below it, by its name without folder or extension.
template <class T>
std::map<std::string, std::shared_ptr<const T>> LoadAll(std::string_view folder) {
    std::map<std::string, std::shared_ptr<const T>> all;
    for (const auto& [name, asset] : Untyped::LoadAll(typeid(T), folder)) {
        all.emplace(name, std::static_pointer_cast<const T>(asset));
    }
    return all;
}

/// Puts an asset made in code (a `T` or a shared pointer to one) at a path, in place of whatever was there.
template <class T, class Made = T>
void Add(std::string_view path, Made&& asset) {
    Untyped::Add(typeid(T), path, Untyped::Share<T>(std::forward<Made>(asset)));
}

/// Says how files ending in `extension` (".wav") become a `T`: `load(const std::string& file)` returns a `T`
/// or a shared pointer to one. It replaces an earlier loader of that type and extension.
template <class T, class Loader>
void AddLoader(std::string_view extension, Loader load) {
    Untyped::AddLoader(typeid(T), extension,
                       [load](const std::string& file) { return Untyped::Share<T>(load(file)); });
}

/// Forgets the loaded files that nothing holds any more.
void UnloadUnused();

}  // namespace Resources
}  // namespace Engine
