/*
 * Loads the sound effect and music clips into two public maps, from which other code takes clips
 * by name.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "zendra/core/AResourcesManager.h"
#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Every clip by name, loaded once at creation.
class SoundResourcesManager final : public Component {
public:
    std::map<std::string, AudioClipPtr> effects;
    std::map<std::string, AudioClipPtr> musics;

    // `SoundManager` asks for `Late`, so this order is what puts the clips in place before it.
    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override {
        effects = AResourcesManager::LoadDictionary<AudioClip>("Sounds/Effects");
        musics = AResourcesManager::LoadDictionary<AudioClip>("Sounds/Musics");
    }
};

}  // namespace Orvane::Zendra
