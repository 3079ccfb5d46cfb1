/*
 * Keeps assets by type and then by key, in a system of the current world.
 */
#include "engine/core/AssetCache.h"

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/World.h"

namespace Engine {
namespace {

struct CachedAssets final : System {
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> byType;
};

}  // namespace

std::shared_ptr<void> AssetCache::FindOrMake(const std::type_info& type, std::string_view key,
                                             const std::function<std::shared_ptr<void>()>& make) {
    auto& assets = World::Current().Use<CachedAssets>().byType[type];
    if (const auto found = assets.find(key); found != assets.end()) return found->second;
    // `make` runs before anything is inserted, so if it throws, the key stays absent and the next
    // call tries again.
    return assets.emplace(key, make()).first->second;
}

}  // namespace Engine
