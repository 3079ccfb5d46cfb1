/*
 * Supplies the building blocks of the bursts, each a particle setup with fixed character and a few
 * adjustable values. AddBurst comes first, as the other functions hang their particles on the
 * object it returns. Choose its time to cover the longest particle life.
 */
#include "content/effects/BurstParts.h"

#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"

namespace Content::Fx {

SceneObject& AddBurst(SceneObject& root, float seconds) {
    // Set on the root rather than on the upright child, so the two go together.
    DestroyAfter(root, seconds);
    return AddUpright(root);
}

void AddFlash(SceneObject& burst, std::string_view picture, float size, float seconds, Color color) {
    // Each child already on the burst brings the next flash 0.03 nearer: 0.7 for the first, 0.73
    // for the second. Up to nine children it stays between the spray at 0.6 and the emoji at 1.
    const float nearer = 0.7f + 0.03f * static_cast<float>(burst.ChildCount());
    AddSprites(burst, Picture(picture),
               {.burst = 1,
                .lifetime = seconds,
                .size = size,
                .sizeOverLifetime = Expand(),
                .angle = {0, 360},
                .nearer = nearer,
                .colors = {color},
                .colorOverLifetime = FadeOut()});
}

void AddSpray(SceneObject& burst, std::string_view picture, int count, float speed,
              std::vector<Color> colors) {
    AddSprites(burst, Picture(picture),
               {.burst = count,
                .lifetime = {0.5f, 0.8f},
                .spread = 180,
                .speed = {speed * 0.6f, speed},
                .gravity = 3,
                .drag = 4,
                .size = {0.35f, 0.6f},
                .sizeOverLifetime = Swell(),
                .spin = {-250, 250},
                .nearer = 0.6f,
                .colors = std::move(colors)});
}

// A size of 1.4 gives puffs of 1.05 to 1.68 with outward speeds of 3.5 to 7.7. Negative gravity
// makes them rise.
void AddSmoke(SceneObject& burst, int count, float size, std::vector<Color> colors) {
    AddChunks(burst, Puff(),
              {.burst = count,
               .lifetime = {0.6f, 1.1f},
               .extent = Vec3(0.3f * size),
               .outwardSpeed = {2.5f * size, 5.5f * size},
               .gravity = -2.5f,
               .drag = 4.5f,
               .size = {0.75f * size, 1.2f * size},
               .sizeOverLifetime = Swell(),
               .angle = {0, 360},
               .spin = {-90, 90},
               .colors = std::move(colors)});
}

void AddRisingEmoji(SceneObject& burst, std::string_view emoji, float rise, float size, float seconds) {
    constexpr float Drag = 5;
    AddSprites(burst, Emoji(emoji),
               {.burst = 1,
                .lifetime = seconds,
                .speed = rise * Drag,
                .gravity = -1,
                .drag = Drag,
                .size = size,
                .sizeOverLifetime = Pop(),
                .angle = {-10, 10},
                .nearer = 1});
}

}  // namespace Content::Fx
