/*
 * Shapes the wedding arch and ring, the burning crates and the barbecue out of simple solids, then
 * sets them into the scene with their motion and particles. The mesh functions are handed to
 * `AddModel` by name, and the `Build` functions place the results under the given root. Settings
 * such as `Detail` and `Glow` stay in force for the solids that follow, so the order within a
 * chain matters.
 */
#include "content/levels/Props.h"

#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"
#include "content/effects/LargeFire.h"
#include "game/core/ObjectsInteraction.h"

namespace Content {
namespace {

using namespace Fx;

constexpr Color Wood = Rgb(0xd39a5c);
constexpr Color DarkWood = Rgb(0x9a6238);
constexpr Color Steel = Rgb(0x58607f);

MeshBuilder FlowerArch() {
    constexpr float Radius = 2.1f;
    // The height at which the posts end and the half circle begins.
    constexpr float Spring = 2.9f;
    const Color petals[]{Rgb(0xff8fb8), Cream, Rgb(0xffc2d9), Rgb(0xff6f91)};

    MeshBuilder post;
    post.Cylinder(0.12f, Spring, Cream, {Radius, Spring / 2, 0})
        .TaperedCylinder(0.25f, 0.4f, 0.6f, Cream, {Radius, 0.3f, 0});
    post.Detail(8)
        .Sphere(0.42f, Rgb(0x66c26a), {Radius, 0.8f, 0})
        .Sphere(0.18f, petals[0], {Radius - 0.1f, 0.98f, -0.32f});

    MeshBuilder arch;
    // Only the post at +x was modelled; `AddPair` supplies its twin. The closing `Detail(7)` is
    // for the flowers below.
    arch.AddPair(post).Arc(Radius, 0.2f, 180, Rgb(0x66c26a), {0, Spring, 0}).Detail(7);
    // Fifteen flowers from one post to the other, 180 / 14 or about 12.9 degrees apart. Flower 7
    // is at 90 degrees, the top, at a height of 2.9 + 2.1 = 5. Even ones are larger, so both ends
    // get a large one, and z = -0.14 brings them forward to the viewer.
    for (int i = 0; i <= 14; ++i) {
        const Vec3 place =
            AngleAxis(180.0f * static_cast<float>(i) / 14, Axis::Forward) * Vec3(Radius, 0, -0.14f);
        arch.Sphere(i % 2 ? 0.2f : 0.27f, petals[i % 4], place + Axis::Up * Spring);
    }
    return arch;
}

MeshBuilder Ring() {
    MeshBuilder ring;
    ring.Detail(16).Glow(0.35f).Torus(0.36f, 0.085f, Gold, {Origin, {90, 0, 0}});
    ring.Detail(6).Faceted().Glow(0.5f);
    // The profile runs up from a point to its widest at 0.28, then in to a flat top at 0.42.
    // Raised by 0.36, the radius of the band, the point is sunk in the gold and the stone seems
    // set in it.
    return ring.Lathe({{0, 0}, {0.3f, 0.28f}, {0.19f, 0.42f}, {0, 0.42f}}, Rgb(0xaeeeff), {0, 0.36f, 0});
}

MeshBuilder Crates() {
    MeshBuilder crate;
    crate.RoundedBox({1.1f, 1.1f, 1.1f}, 0.06f, Wood);
    // The battens are 1.16 wide on a crate of 1.1, so they stand out by 0.03 on each side and do
    // not share a plane with it.
    for (const float y : {-0.45f, 0.45f}) crate.Box({1.16f, 0.16f, 1.16f}, DarkWood, {0, y, 0});
    crate.Box({1.3f, 0.15f, 1.14f}, DarkWood, {Origin, {0, 0, 42}});

    MeshBuilder pile;
    // The lower crates have their middles at half their height, 0.55, and so stand on the ground.
    // The upper one is scaled by 0.82, which makes its half height 0.451, and 1.1 + 0.451 is about
    // the 1.55 it is placed at. A change of scale needs a new height.
    pile.Add(crate, {{-0.62f, 0.55f, 0}, {0, 12, 0}}).Add(crate, {{0.62f, 0.55f, 0.1f}, {0, -15, 0}});
    return pile.Add(crate, {{0, 1.55f, 0.1f}, {0, 30, 0}, 0.82f}, Rgb(0xa88c88));
}

MeshBuilder Grill() {
    MeshBuilder grill;
    // Turned over by 180 degrees, the dome becomes a bowl.
    grill.Detail(14).Dome(0.68f, Rgb(0xf0484f), {{0, 1.15f, 0}, {180, 0, 0}, {1, 0.75f, 1}});
    // The glow is for the disc of embers alone; `Glow(0)` ends it before the steel legs and bars.
    grill.Torus(0.68f, 0.05f, Steel, {0, 1.16f, 0})
        .Glow()
        .Disc(0.62f, Rgb(0xff9a3c), {0, 1.17f, 0})
        .Glow(0)
        .Detail(6);
    // Three legs 120 degrees apart, which spread from 0.35 at the bowl to 0.62 at the ground.
    for (const float angle : {60.0f, 180.0f, 300.0f}) {
        const Vec3 out = AngleAxis(angle, Axis::Up) * Axis::Forward;
        grill.Rod(out * 0.35f + Axis::Up * 0.8f, out * 0.62f, 0.05f, Steel);
    }
    for (const float z : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f})
        grill.Rod({-0.52f, 1.2f, z}, {0.52f, 1.2f, z}, 0.025f, Steel);
    // The bars reach up to 1.225 and the capsules down to 1.3 - 0.09 = 1.21, so these rest on the
    // bars with no gap.
    for (const float x : {-0.3f, 0.0f, 0.3f})
        grill.Detail(8).Capsule(0.09f, 0.66f, Rgb(0xb5532e), {{x, 1.3f, 0}, {90, 0, 12}});
    return grill;
}

}  // namespace

void BuildWedding(SceneObject& root) {
    AddModel(root, "FlowerArch", FlowerArch, {0, 0, 1.6f});
    SceneObject& ring = root.AddChild("Ring", {0, 3.3f, 0});
    ring.Add<Orvane::ObjectsInteraction>();
    // The model spins while its parent bobs, so the two motions act on separate objects. The
    // twinkles hang on the parent and rise and fall with it without turning.
    Spin(AddModel(ring, "WeddingRing", Ring), 3);
    Bob(ring, 0.2f, 1);
    AddTwinkles(ring, {0, 0.3f, 0}, Vec3(0.6f), 5, White);
}

ParticleSystem& BuildBurningPile(SceneObject& root) {
    AddModel(root, "Crates", Crates);
    // At 0.7 the fire starts within the pile, whose top is at about 2.
    return AddLargeFire(root.AddChild("Blaze", {0, 0.7f, 0}));
}

void BuildBarbecue(SceneObject& root) {
    AddModel(root, "Grill", Grill);
    AddChunks(root, Puff(),
              {.rate = 3,
               .looping = true,
               .lifetime = 1.4f,
               .center = {0, 1.4f, 0},
               .extent = {0.3f, 0, 0.3f},
               .speed = 0.9f,
               .sway = 0.15f,
               .size = {0.25f, 0.45f},
               .sizeOverLifetime = Swell(),
               .colors = {Cream}});
}

}  // namespace Content
