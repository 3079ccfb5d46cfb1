/*
 * Builds the looping effects that sit on a head from particle systems, emoji cards and one
 * modelled garland. Hearts, flames, ghosts and flying flowers hang on an upright child, so that
 * they keep to the world's up when the head tilts. Tears and the garland are put on the root
 * itself and turn with the head, since the tears must leave from the face.
 */
#include "content/effects/EffectGroups.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"

namespace Content::Fx {
namespace {

// Also spawned at the chest: the hearts start wide of the body and rise past the head from either place.
void Heart(SceneObject& root) {
    // At 4.5 a second for 1.5 s each, about seven hearts are in the air at once.
    AddSprites(AddUpright(root), Picture("Heart"),
               {.rate = 4.5f,
                .looping = true,
                .lifetime = 1.5f,
                .shape = EmitterShape::Ring,
                .center = {0, 0.35f, 0},
                .extent = Vec3(0.6f),
                .speed = {0.9f, 1.2f},
                .sway = 0.15f,
                .size = {0.5f, 0.8f},
                .sizeOverLifetime = Pop(),
                .angle = {-20, 20}});
}

// Three layers: large flames in the middle, a ring of smaller ones round their foot, and tinted
// wisps above.
void Fire(SceneObject& root) {
    SceneObject& fire = AddUpright(root);
    AddSprites(fire, Picture("Flame"),
               {.rate = 7,
                .looping = true,
                .lifetime = 0.55f,
                .center = {0, 0.85f, 0},
                .speed = 0.6f,
                .size = {1.15f, 1.35f},
                .sizeOverLifetime = Swell(),
                .angle = {-8, 8},
                .nearer = 0.45f});
    // The negative gravity pulls upward, so these flames gather speed as they shrink.
    AddSprites(fire, Picture("Flame"),
               {.rate = 14,
                .looping = true,
                .lifetime = {0.45f, 0.65f},
                .shape = EmitterShape::Ring,
                .center = {0, 0.48f, 0},
                .extent = Vec3(0.36f),
                .speed = {0.5f, 1},
                .gravity = -3,
                .size = {0.5f, 0.75f},
                .sizeOverLifetime = Swell(),
                .angle = {-15, 15},
                .nearer = 0.25f});
    AddSprites(fire, Picture("Wisp"),
               {.rate = 6,
                .looping = true,
                .lifetime = 0.7f,
                .center = {0, 1.1f, 0},
                .extent = Vec3(0.35f),
                .spread = 20,
                .speed = {1, 1.6f},
                .sway = 0.1f,
                .size = 0.28f,
                .sizeOverLifetime = Swell(),
                .colors = {Gold, Rgb(0xff8a2a)}});
}

void Cry(SceneObject& root) {
    // A person can be set crying twice over, and only the second effect is ever taken away.
    OnWake(root, [](SceneObject& self) {
        if (!self.Parent()) return;
        for (SceneObject* sibling : self.Parent()->Children()) {
            // Matched by name, with itself left out, so the newest one stays.
            if (sibling != &self && sibling->name == self.name) sibling->Destroy();
        }
    });
    for (const float side : {-1.0f, 1.0f}) {
        // The sign mirrors both the starting point and the direction, for one stream on each side
        // of the face. World space leaves shed drops where they are when the head moves on.
        // Gravity takes away 7.5 of speed in 0.75 s, more than the 3.1 at most they start with, so
        // they rise and then fall.
        AddSprites(root, Picture("Drop"),
                   {.rate = 13,
                    .looping = true,
                    .lifetime = 0.75f,
                    .center = {0.28f * side, 0.02f, 0.4f},
                    .space = ParticleSpace::World,
                    .direction = {0.75f * side, 1, 0.3f},
                    .spread = 8,
                    .speed = {2.7f, 3.1f},
                    .gravity = 10,
                    .size = {0.32f, 0.44f},
                    .sizeOverLifetime = Swell(),
                    .facing = ParticleFacing::Motion});
    }
}

void Scared(SceneObject& root) {
    SceneObject& fright = AddUpright(root);
    // The burst comes round every 0.45 s, just as long as a drop lives, so one splash follows
    // another without a gap.
    AddSprites(fright, Picture("Drop"),
               {.burst = 6,
                .duration = 0.45f,
                .looping = true,
                .lifetime = 0.45f,
                .shape = EmitterShape::Ring,
                .center = {0, 0.3f, 0},
                .extent = Vec3(0.45f),
                .speed = {1.6f, 2.4f},
                .outwardSpeed = 1.7f,
                .gravity = 7,
                .size = 0.34f,
                .sizeOverLifetime = Swell(),
                .facing = ParticleFacing::Motion});
    SceneObject& haunt = fright.AddChild("Haunt", {0, 0.5f, 0});
    // Turning the holder carries both ghosts round it at a distance of 0.9, while their cards go
    // on facing the camera.
    Spin(haunt, 2.2f);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& ghost = AddCard(haunt, Emoji("👻"), Vec2(0.8f), {0.9f * side, 0, 0});
        PopIn(ghost);
        // One way takes 0.33 s for one ghost and 0.47 s for the other, so they do not bob in step.
        Bob(ghost, 0.25f, 0.4f + 0.07f * side);
    }
}

MeshBuilder Daisy(Color petal) {
    MeshBuilder daisy;
    daisy.Detail(6).Glow(0.5f).Ellipsoid({0.17f, 0.17f, 0.12f}, Rgb(0xffb81f));
    for (int i = 0; i < 6; ++i) {
        const Vec3 roll{0, 0, 60.0f * static_cast<float>(i)};
        // The same roll places the petal and turns it, so its long side points out from the
        // middle; the third petal stands at 120 degrees.
        daisy.Ellipsoid({0.15f, 0.21f, 0.05f}, petal, {Euler(roll) * Vec3(0, 0.3f, 0), roll});
    }
    return daisy;
}

/// Wide enough to circle a hat.
MeshBuilder Garland() {
    const Color petals[] = {White, Rgb(0xff8ac2), Rgb(0xffe45c), Rgb(0xc59bff)};
    MeshBuilder garland;

    for (int i = 0; i < 8; ++i) {
        // Only the yaw goes into the position, so the ring stays level at 0.72 while each flower
        // also tilts by 20 degrees. With four colours over eight places, a colour returns on the
        // opposite side.
        const Vec3 turn{-20, 45.0f * static_cast<float>(i), 0};
        garland.Add(Daisy(petals[i % 4]), {Euler(0, turn.y, 0) * Vec3(0, 0, 0.72f), turn, 0.48f});
    }
    return garland;
}

// Each kind gets half the rate, and the second starts 1 / rate late, so the kinds take turns: at
// rate 4 each comes every 0.5 s, the second 0.25 s after the first.
void AddFlowers(SceneObject& root, float rate, float size) {
    SceneObject& flowers = AddUpright(root);
    float delay = 0;
    for (const char* emoji : {"🌼", "🌸"}) {
        AddSprites(flowers, Emoji(emoji),
                   {.rate = rate / 2,
                    .looping = true,
                    .delay = delay,
                    .lifetime = 1.4f,
                    .shape = EmitterShape::Ring,
                    .center = {0, 0.7f, 0},
                    .extent = Vec3(0.45f),
                    .speed = {1, 1.5f},
                    .outwardSpeed = 0.65f,
                    .gravity = 0.6f,
                    .drag = 0.8f,
                    .size = {size * 0.75f, size},
                    .sizeOverLifetime = Pop(),
                    .spin = {-120, 120}});
        delay += 1 / rate;
    }
}

void Flower(SceneObject& root) {
    SceneObject& garland = AddModel(root, "Garland", Garland, {0, 0.5f, 0});
    PopIn(garland);
    Spin(garland, 6);
    AddFlowers(root, 4, 0.7f);
}

}  // namespace

std::vector<Template> HeadEffects() {
    return {{"Heart", Heart},   {"Fire", Fire},
            {"CryFx", Cry},     {"ScaredFx", Scared},
            {"Flower", Flower}, {"SmallFlower", [](SceneObject& root) { AddFlowers(root, 3.5f, 0.58f); }}};
}

}  // namespace Content::Fx
