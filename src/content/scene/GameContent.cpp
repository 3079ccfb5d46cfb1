/*
 * Loads the looks and the weapon catalogue first and then the levels, since the campaign is read
 * against the finished catalogue.
 */
#include "content/scene/GameContent.h"

#include "content/levels/Campaign.h"
#include "engine/core/AssetCache.h"

namespace Content {

const GameContent& LoadGameContent() {
    return *Engine::Cached<const GameContent>("GameContent", [] {
        auto content = std::make_shared<GameContent>(GameContent{LoadLooks(), LoadCatalogue()});
        content->levels = LoadCampaign(content->catalogue);
        return content;
    });
}

}  // namespace Content
