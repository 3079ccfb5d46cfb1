/*
 * Builds a blaze from four looping particle systems: big flames in the middle, smaller ones in a
 * ring at the foot, wisps thrown up, and smoke above. The first system's object is the parent of
 * the other three, and that system is what the caller gets as the handle for the whole fire.
 */
#include "content/effects/LargeFire.h"

#include "content/effects/EffectKit.h"

namespace Content {

using namespace Fx;

ParticleSystem& AddLargeFire(SceneObject& parent) {
    ParticleSystem& core = AddSprites(parent, Picture("Flame"),
                                      {.rate = 9,
                                       .looping = true,
                                       .lifetime = 0.9f,
                                       .center = {0, 1.25f, 0},
                                       .extent = {0.7f, 0.2f, 0.3f},
                                       .speed = {0.8f, 1.6f},
                                       .size = {2.1f, 3},
                                       .sizeOverLifetime = Swell(),
                                       .angle = {-7, 7}});
    // The other layers hang on the core's object rather than on the parent, so that they belong to
    // the system that is returned.
    SceneObject& fire = core.Object();
    // Drawn upward by negative gravity, which adds up to 2.7 to their speed in 0.9 s.
    AddSprites(fire, Picture("Flame"),
               {.rate = 14,
                .looping = true,
                .lifetime = {0.6f, 0.9f},
                .shape = EmitterShape::Ring,
                .center = {0, 0.45f, 0},
                .extent = Vec3(1),
                .speed = {0.4f, 1.2f},
                .gravity = -3,
                .size = {1, 1.5f},
                .sizeOverLifetime = Swell(),
                .angle = {-14, 14}});
    AddSprites(fire, Picture("Wisp"),
               {.rate = 7,
                .looping = true,
                .lifetime = 1.1f,
                .center = {0, 2, 0},
                .extent = Vec3(0.9f),
                .spread = 20,
                .speed = {1.5f, 2.5f},
                .sway = 0.25f,
                .size = {0.25f, 0.45f},
                .sizeOverLifetime = Swell(),
                .colors = {Gold, Rgb(0xff8a2a)}});
    // Lit lumps rather than flat pictures. At 3.5 a second for 2 s each, about seven are up at
    // once, each rising by up to 3.2.
    AddChunks(fire, Puff(),
              {.rate = 3.5f,
               .looping = true,
               .lifetime = 2,
               .center = {0, 3.1f, 0.5f},
               .extent = Vec3(0.4f),
               .spread = 14,
               .speed = {1.1f, 1.6f},
               .sway = 0.2f,
               .size = {0.9f, 1.5f},
               .sizeOverLifetime = Swell(),
               .angle = {0, 360},
               .spin = {-40, 40},
               .colors = {Rgb(0x6f6790), Rgb(0x8c85ab)}});
    return core;
}

}  // namespace Content
