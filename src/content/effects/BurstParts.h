#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

/// What a burst is put together from. Sizes are in metres and times in game seconds.
namespace Content::Fx {

/// The upright body of a burst that is over within `seconds`: the whole effect is destroyed then.
Engine::SceneObject& AddBurst(Engine::SceneObject& root, float seconds);

/// One picture from assets/Sprites/Effects that grows and fades. A later one is drawn over an earlier one.
void AddFlash(Engine::SceneObject& burst, std::string_view picture, float size, float seconds,
              Engine::Color color);

/// `count` pictures thrown out at up to `speed` metres a second, spinning as they fall.
void AddSpray(Engine::SceneObject& burst, std::string_view picture, int count, float speed,
              std::vector<Engine::Color> colors);

/// `count` puffs that billow out and rise; `size` scales both how big they are and how far they go.
void AddSmoke(Engine::SceneObject& burst, int count, float size, std::vector<Engine::Color> colors);

/// Pops up and glides to a stop about `rise` higher.
void AddRisingEmoji(Engine::SceneObject& burst, std::string_view emoji, float rise, float size,
                    float seconds);

}  // namespace Content::Fx
