/*
 * Finds assets by type and path, and caches them. Each type has a `Shelf` of loaders, assets added
 * from code and assets loaded from files. `Load` looks among the added ones, then the loaded ones,
 * then in the root folders, and `LoadAll` sends each path it finds through `Load`, so both share
 * one cache. Roots and loaders must be in place before the load that needs them.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>
#include <typeindex>

#include "engine/platform/Files.h"
#include "engine/platform/PerRun.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;
using Untyped::Asset;

template <class T>
using ByText = std::map<std::string, T, std::less<>>;

/// All that is known about one type of asset.
struct Shelf {
    ByText<std::function<Asset(const std::string&)>> loaders;  ///< By extension.
    ByText<Asset> added;
    ByText<Asset> loaded;
};

Asset LoadText(const std::string& file) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) throw AssetError(file, "cannot be read");
    return std::make_shared<TextAsset>(fs::path(file).stem(), std::move(*text), file);
}

struct Library {
    std::vector<fs::path> roots;
    std::map<std::type_index, Shelf> shelves{{typeid(TextAsset), {.loaders = {{".json", LoadText}}}}};
};

Shelf& ShelfOf(const std::type_info& type) {
    // A type not seen before gets an empty shelf. Map entries do not move, so the reference holds
    // even if a loader loads assets of other types.
    return PerRun<Library>().shelves[type];
}

bool StaysInside(const fs::path& path) {
    // An absolute path would replace the root when joined to it, and ".." could climb out of it.
    // Whole components are compared, so "a..b" passes while "a/../b" does not.
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

Asset LoadFile(const Shelf& shelf, std::string_view path) {
    if (!StaysInside(path)) return nullptr;
    // The last root is searched first, which lets its files win. Within one root, extensions are
    // tried in alphabetical order.
    for (const fs::path& root : PerRun<Library>().roots | std::views::reverse) {
        for (const auto& [extension, load] : shelf.loaders) {
            const fs::path file = (root / path).concat(extension);
            std::error_code missing;
            if (fs::is_regular_file(file, missing)) return load(file);
        }
    }
    return nullptr;
}

std::set<std::string> PathsBelow(const Shelf& shelf, const fs::path& folder) {
    std::set<std::string> paths;
    if (!StaysInside(folder)) return paths;
    for (const fs::path& root : PerRun<Library>().roots) {
        std::error_code missing;
        // A root without this folder sets the error code and gives an empty iteration.
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, missing)) {
            if (!shelf.loaders.contains(file.extension().native())) continue;
            // "Maps/Map3.json" below a root becomes "Maps/Map3", the form that `Load` takes. The
            // set merges the same path from several roots or extensions.
            paths.insert(file.lexically_relative(root).replace_extension());
        }
    }
    // Joining an empty name adds the slash: "Maps" becomes "Maps/", which keeps out
    // "MapsOld/Map1".
    const std::string prefix = folder / "";
    for (const auto& [path, asset] : shelf.added) {
        if (path.starts_with(prefix)) paths.insert(path);
    }
    return paths;
}

}  // namespace

Asset Untyped::Load(const std::type_info& type, std::string_view path) {
    Shelf& shelf = ShelfOf(type);
    for (const ByText<Asset>* known : {&shelf.added, &shelf.loaded}) {
        if (const auto found = known->find(path); found != known->end()) return found->second;
    }
    Asset asset = LoadFile(shelf, path);
    // A miss is not remembered, so a file that appears later is still found.
    if (asset) shelf.loaded.emplace(path, asset);
    return asset;
}

std::map<std::string, Asset> Untyped::LoadAll(const std::type_info& type, std::string_view folder) {
    std::map<std::string, Asset> all;
    for (const std::string& path : PathsBelow(ShelfOf(type), folder)) {
        // Names may repeat across subfolders. Paths come sorted, so "Maps/B/Start" replaces
        // "Maps/A/Start".
        if (Asset asset = Load(type, path)) all[fs::path(path).filename()] = std::move(asset);
    }
    return all;
}

void Untyped::Add(const std::type_info& type, std::string_view path, Asset asset) {
    ShelfOf(type).added[std::string(path)] = std::move(asset);
}

void Untyped::AddLoader(const std::type_info& type, std::string_view extension,
                        std::function<Asset(const std::string&)> load) {
    ShelfOf(type).loaders[std::string(extension)] = std::move(load);
}

void AddRoot(std::string folder) {
    PerRun<Library>().roots.emplace_back(std::move(folder));
}

void AddShippedRoots() {
    // The generated assets come second and so win over authored ones at the same path.
    AddRoot(Files::ProgramFolder() + "/authored-assets");
    AddRoot(Files::ProgramFolder() + "/assets");
}

void UnloadUnused() {
    for (auto& [type, shelf] : PerRun<Library>().shelves) {
        // A count of 1 means that only the shelf holds the asset. One held by another asset
        // dropped in this pass may stay until the next call. Added assets are not touched, as no
        // file could bring them back.
        std::erase_if(shelf.loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

}  // namespace Engine::Resources
