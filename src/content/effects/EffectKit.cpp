/*
 * Supplies the parts that effects are built from: textures, cached meshes, curves over a lifetime,
 * and helpers that hang a renderer or a particle system on a new child. Meshes come through Model,
 * which keeps one per name, so objects share a mesh and differ in material, scale or particle
 * settings. Still shapes pass through AddShadowless; moving ones go through AddSprites for flat
 * pictures or AddChunks for meshes.
 */
#include "content/effects/EffectKit.h"

#include <fmt/core.h>

#include "engine/core/AssetCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprites.h"

namespace Content::Fx {
namespace {

/// Lifts the shaded side of smoke and goo, which would look dirty in full shade.
constexpr float SoftGlow = 0.35f;

// Gives back the renderer rather than the object, so that cards and decals can still set a
// material on it.
MeshRenderer& AddShadowless(SceneObject& parent, std::string_view name, Vec3 at, MeshPtr mesh) {
    auto& renderer = parent.AddChild(std::string(name), at).Add<MeshRenderer>(std::move(mesh));
    renderer.castsShadow = false;
    renderer.receivesShadow = false;
    return renderer;
}

}  // namespace

std::vector<Color> PartyColors() {
    return {Rgb(0xff4f8b), Rgb(0xffd92e), Rgb(0x17d3c5), Rgb(0xa66bff), Rgb(0xff8c1f), Rgb(0x4da3ff)};
}

TexturePtr Picture(std::string_view name) {
    return Sprites::Load(fmt::format("Sprites/Effects/{}", name))->texture;
}

TexturePtr Emoji(std::string_view emoji) {
    return Sprites::Emoji(emoji)->texture;
}

MeshPtr Blob() {
    return Model("Blob", [] { return MeshBuilder().Detail(7).Glow(SoftGlow).Sphere(0.5f, White); });
}

MeshPtr Puff() {
    // The big ball reaches 0.4 to each side, but the small ones stretch the lump from -0.55 to
    // 0.58 across x.
    return Model("Puff", [] {
        return MeshBuilder()
            .Detail(9)
            .Glow(SoftGlow)
            .Sphere(0.4f, White)
            .Detail(7)
            .Sphere(0.28f, White, {0.3f, -0.1f, -0.08f})
            .Sphere(0.25f, White, {-0.3f, -0.08f, -0.1f});
    });
}

// Each key is a size and then its moment: 0.2 at birth, full size at 0.35 of the life, nothing at
// its end.
Curve Swell() {
    return {{{0.2f, 0}, {0.85f, 0.12f}, {1, 0.35f}, {0.75f, 0.7f}, {0, 1}}};
}

Curve Pop() {
    return {{{0, 0}, {1.2f, 0.1f}, {0.94f, 0.17f}, {1, 0.23f}, {1, 0.82f}, {1.08f, 0.88f}, {0, 1}}};
}

Curve Expand() {
    return {{{0.15f, 0}, {0.62f, 0.2f}, {0.88f, 0.5f}, {1, 1}}};
}

Gradient FadeOut() {
    return {.alphaKeys = {{1, 0.5f}, {0, 1}}};
}

ParticleSystem& AddSprites(SceneObject& parent, TexturePtr texture, ParticleSettings settings) {
    return parent.AddChild("Sprites").Add<ParticleSystem>(std::move(settings),
                                                          UnlitMaterial(White, std::move(texture)));
}

ParticleSystem& AddChunks(SceneObject& parent, MeshPtr mesh, ParticleSettings settings) {
    settings.mesh = std::move(mesh);
    return parent.AddChild("Chunks").Add<ParticleSystem>(std::move(settings));
}

void AddTwinkles(SceneObject& parent, Vec3 center, Vec3 extent, float rate, Color color) {
    // With a lifetime of 0.6 s, a rate of 5 keeps about three twinkles alight.
    AddSprites(parent, Picture("Sparkle"),
               {.rate = rate,
                .looping = true,
                .lifetime = 0.6f,
                .center = center,
                .extent = extent,
                .size = {0.35f, 0.6f},
                .sizeOverLifetime = Swell(),
                .spin = 60,

                .colors = {White, color}});
}

// The name alone finds the mesh, so two different models must not share one. As the model is a
// plain function pointer, a lambda given here cannot capture anything.
MeshPtr Model(std::string_view name, MeshBuilder (*model)()) {
    return Cached<const Mesh>(fmt::format("Effects/{}", name), [model] { return model().Build(); });
}

SceneObject& AddModel(SceneObject& parent, std::string_view name, MeshBuilder (*model)(), Vec3 at) {
    return AddShadowless(parent, name, at, Model(name, model)).Object();
}

SceneObject& AddCard(SceneObject& parent, TexturePtr texture, Vec2 size, Vec3 at, Color color) {
    MeshRenderer& card =
        AddShadowless(parent, "Card", at, Model("Card", [] { return MeshBuilder().Quad(Vec2(1), White); }));
    card.material = UnlitMaterial(color, std::move(texture));
    card.facesCamera = true;
    // The shared quad is 1 by 1, so the scale is the card's size.
    card.Object().SetLocalScale(Vec3(size, 1));
    return card.Object();
}

SceneObject& AddDecal(SceneObject& parent, TexturePtr texture, float size, Vec3 at, Color color) {
    MeshRenderer& decal = AddShadowless(parent, "Decal", at,
                                        Model("Decal", [] { return MeshBuilder().Plane(Vec2(1), White); }));
    decal.material = UnlitMaterial(color, std::move(texture));
    decal.Object().SetLocalScale(size);
    return decal.Object();
}

}  // namespace Content::Fx
