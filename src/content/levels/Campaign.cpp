#include "content/levels/Campaign.h"

#include <algorithm>

#include "content/levels/LevelCheck.h"
#include "content/levels/LevelFile.h"
#include "content/levels/LevelTemplate.h"
#include "game/core/ResourcesManager.h"

namespace Content {

using namespace Orvane;

std::vector<Level> LoadCampaign(const Catalogue& catalogue) {
    // Counted, not probed: a gap in the numbers is then a missing file and not the end of the campaign.
    const std::size_t count = std::max<std::size_t>(Resources::LoadAll<TextAsset>("Maps").size(), 1);
    std::vector<Level> levels;
    while (levels.size() < count) {
        const std::string name = "Map" + std::to_string(levels.size());
        const std::string path = ResourcesManager::PATH_MAP + name;
        const JsonField file = JsonField::Load(path);
        const Level& level = levels.emplace_back(ReadLevel(file));
        CheckLevel(level, static_cast<int>(levels.size()), catalogue, file);
        Resources::Add<MapTemplate>(path, MakeLevelTemplate(name, level, catalogue));
    }
    return levels;
}

}  // namespace Content
