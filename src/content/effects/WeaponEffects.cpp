/*
 * Layers particle emitters into three weapon effects: a flash, a travelling glow and an impact.
 * Each function first adds a named child scaled to the wanted size, then hangs emitters on it
 * whose numbers are written for size 1. The colours come from one helper, which starts them white
 * and turns them gold. The flash loops on request, the glow loops by design and the impact is a
 * single burst.
 */
#include "content/effects/WeaponEffects.h"

#include "content/effects/EffectKit.h"

namespace Content {

using namespace Fx;

namespace {

/// White hot at birth.
Gradient Cooling(float coloredFrom) {
    // Only the colour keys of the fade are replaced; the rest of it stays. `coloredFrom` is a
    // share of the lifetime: 0.4 of a 0.1 s flash turns gold after 0.04 s, while 1 gets there only
    // at the very end.
    Gradient gradient = FadeOut();
    gradient.colorKeys = {{White, 0}, {Gold, coloredFrom}};
    return gradient;
}

SceneObject& AddSized(SceneObject& parent, std::string name, float size) {
    SceneObject& effect = parent.AddChild(std::move(name));
    effect.SetLocalScale(size);
    return effect;
}

}  // namespace

SceneObject& AddMuzzleFlash(SceneObject& parent, float size, Firing firing) {
    // All three layers share this period so that they repeat together. It is just longer than the
    // 0.1 s that a flash lives, which leaves a short dark gap between flashes; the stars live 0.2
    // s and bridge it.
    constexpr float SecondsBetweenFlashes = 0.11f;
    const bool looping = firing == Firing::WhileActive;
    SceneObject& flash = AddSized(parent, "MuzzleFlash", size);
    AddSprites(flash, Picture("Flash"),
               {.burst = 1,
                .duration = SecondsBetweenFlashes,
                .looping = looping,
                .lifetime = 0.1f,
                .center = {0, 0, 0.2f},
                .size = {1, 1.25f},
                .sizeOverLifetime = Expand(),
                .angle = {0, 360},
                .colorOverLifetime = Cooling(0.4f)});
    AddSprites(flash, Picture("Sparkle"),
               {.burst = 1,
                .duration = SecondsBetweenFlashes,
                .looping = looping,
                .lifetime = 0.1f,
                .center = {0, 0, 0.2f},
                .size = 0.7f,
                .sizeOverLifetime = Expand(),
                .angle = {0, 90},
                .nearer = 0.05f,
                .colorOverLifetime = Cooling(1)});
    AddSprites(flash, Picture("Star"),
               {.burst = 4,
                .duration = SecondsBetweenFlashes,
                .looping = looping,
                .lifetime = 0.2f,
                .direction = Axis::Forward,
                .spread = 45,
                .speed = {4, 7},
                .drag = 4,
                .size = {0.18f, 0.3f},
                .sizeOverLifetime = Swell(),
                .spin = {-400, 400},
                .colorOverLifetime = Cooling(0.3f)});
    return flash;
}

SceneObject& AddProjectileGlow(SceneObject& parent, float size) {
    SceneObject& glow = AddSized(parent, "ProjectileGlow", size);
    // At 15 a second and 0.2 s each, about three glows overlap, so the ball does not blink.
    AddSprites(
        glow, Picture("Glow"),
        {.rate = 15, .looping = true, .lifetime = 0.2f, .size = 1.3f, .colorOverLifetime = Cooling(0.15f)});
    // World space leaves the sparkles behind as the projectile moves on; about 90 * 0.3 = 27 are
    // alive at once.
    AddSprites(glow, Picture("Sparkle"),
               {.rate = 90,
                .looping = true,
                .lifetime = 0.3f,
                .extent = Vec3(0.2f),
                .space = ParticleSpace::World,
                .outwardSpeed = 0.8f,
                .size = {0.5f, 0.9f},
                .sizeOverLifetime = Swell(),
                .angle = {0, 90},
                .colorOverLifetime = Cooling(0.15f)});
    return glow;
}

SceneObject& AddProjectileImpact(SceneObject& parent, float size) {
    SceneObject& impact = AddSized(parent, "ProjectileImpact", size);
    AddSprites(impact, Picture("Ring"),
               {.burst = 1,
                .lifetime = 0.35f,
                .space = ParticleSpace::World,
                .sizeOverLifetime = Expand(),
                .nearer = 0.3f,
                .colorOverLifetime = Cooling(0.25f)});
    // The longest puff lasts 0.55 s, which sets the length of the whole impact. Only the colour
    // keys are taken from the helper, so its fade does not apply to these chunks.
    AddChunks(impact, Puff(),
              {.burst = 16,
               .lifetime = {0.35f, 0.55f},
               .extent = Vec3(0.08f),
               .space = ParticleSpace::World,
               .outwardSpeed = {1.2f, 2.4f},
               .drag = 5,
               .size = {0.22f, 0.36f},
               .sizeOverLifetime = Swell(),
               .angle = {0, 360},
               .colorOverLifetime = Gradient{.colorKeys = Cooling(0.6f).colorKeys}});
    return impact;
}

}  // namespace Content
