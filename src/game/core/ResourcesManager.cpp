/*
 * Turns the stored level into a template and remembers it as the level in progress. Loaded
 * templates stay in a list by index, so each is fetched from the resources once.
 */
#include "game/core/ResourcesManager.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "zendra/core/AResourcesManager.h"

namespace Orvane {

void ResourcesManager::OnCreate() {
    OVBehaviour::OnCreate();
    _maps.assign(numberMaps, nullptr);
}

MapTemplatePtr ResourcesManager::GetMap() {
    if (mapLast) return mapLast;
    int num = DATAMANAGER->GetLevel() - 1;
    // With 10 templates, level 10 takes index 9, the last in order; level 11 gives 10, which is
    // past the end, and draws instead.
    if (num >= numberMaps) num = Random::Int(ignoreFirstMapRandom, numberMaps - 1);
    mapLast = _GetMap(num);
    return mapLast;
}

MapTemplatePtr ResourcesManager::_GetMap(int num) {
    if (_maps.empty()) throw std::runtime_error("there are no levels");
    const int index = num % numberMaps;
    // A reference into the list, so the assignment after loading fills the cache itself.
    MapTemplatePtr& cached = _maps.at(index);
    if (cached) return cached;

    const std::string path = PATH_MAP + ("Map" + std::to_string(index));
    Log::Info("Map classic " + std::to_string(index) + " Loaded");
    cached = AResourcesManager::Load<MapTemplate>(path);
    if (!cached) throw std::runtime_error("the level " + path + " is missing");
    return cached;
}

int ResourcesManager::GetCount(const std::string& path, const std::string& exp) {
    // Counting stops at the first gap: files 0, 1 and 3 give 2.
    int count = 0;
    while (std::filesystem::exists(path + std::to_string(count).append(exp))) ++count;
    return count;
}

}  // namespace Orvane
