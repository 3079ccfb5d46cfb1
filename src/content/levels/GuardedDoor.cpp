/*
 * Builds a club front from simple shapes and hangs a double door in it that an animation can open.
 * The house, its sign and the light behind the door form one fixed model, while each leaf hangs on
 * a hinge object of its own. The animation turns those hinges by name, so the names in the
 * controller and in the builder must match. The interaction component is handed the animator that
 * plays it.
 */
#include "content/effects/EffectKit.h"
#include "content/levels/Props.h"
#include "engine/core/AssetCache.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/ObjectsInteraction.h"

namespace Content {
namespace {

using namespace Fx;

constexpr Color Wall = Rgb(0x7a5bd6);
constexpr Color Trim = Rgb(0x4d3a9e);
constexpr Color Neon = Rgb(0xff6fc4);
constexpr Color Velvet = Rgb(0xe8435f);

// The plane of the house's front wall. Smaller z lies before it, larger z inside the house.
constexpr float FrontZ = 1;
constexpr Vec2 Leaf{1.1f, 3.1f};

MeshBuilder Marquee() {
    MeshBuilder sign;
    // `Glow` applies to the parts added after it, so the bulbs and notes shine but the board does
    // not.
    sign.RoundedBox({4.4f, 1.5f, 0.4f}, 0.18f, Trim).Glow().Detail(6);
    // Nine bulbs a row, from -1.92 to 1.92, which keeps them within the board's half width of 2.2.
    for (int bulb = -4; bulb <= 4; ++bulb) {
        for (const float y : {-0.58f, 0.58f})
            sign.Sphere(0.09f, Gold, {0.48f * static_cast<float>(bulb), y, -0.22f});
    }
    for (const float x : {-1.3f, 0.0f, 1.3f}) {
        const Color color = x == 0 ? Rgb(0x6ff0ff) : Neon;
        sign.Detail(10).Ellipsoid({0.22f, 0.17f, 0.08f}, color, {x - 0.12f, -0.2f, -0.22f});
        sign.Box({0.07f, 0.56f, 0.08f}, color, {x + 0.06f, 0.08f, -0.22f});
        sign.Box({0.3f, 0.12f, 0.08f}, color, {{x + 0.19f, 0.26f, -0.22f}, {0, 0, -25}});
    }
    return sign;
}

MeshBuilder Club() {
    // Only the right side is modelled; `AddPair` supplies both.
    MeshBuilder side;
    side.RoundedBox({0.45f, 3.4f, 0.5f}, 0.12f, Gold, {1.35f, 1.7f, FrontZ});
    side.Torus(0.5f, 0.09f, Gold, {{2.55f, 2.3f, FrontZ}, {90, 0, 0}});
    side.Glow().Cylinder(0.48f, 0.06f, Neon, {{2.55f, 2.3f, FrontZ}, {90, 0, 0}}).Glow(0);
    for (const float x : {1.9f, 3.3f}) {
        side.Cylinder(0.06f, 1, Gold, {x, 0.5f, 0.7f}).Sphere(0.13f, Gold, {x, 1.05f, 0.7f});
    }
    side.Tube({{1.9f, 0.95f, 0.7f}, {2.35f, 0.68f, 0.7f}, {2.85f, 0.68f, 0.7f}, {3.3f, 0.95f, 0.7f}}, 0.06f,
              Velvet);

    MeshBuilder club;
    club.RoundedBox({7, 4.6f, 3}, 0.2f, Wall, {0, 2.25f, FrontZ + 1.5f});
    club.RoundedBox({7.4f, 0.5f, 3.4f}, 0.2f, Trim, {0, 4.6f, FrontZ + 1.5f});
    club.RoundedBox({3.6f, 0.4f, 1.3f}, 0.16f, Velvet, {0, 3.5f, FrontZ - 0.3f});
    club.Box({2.2f, 0.04f, 3.6f}, Velvet, {0, 0.04f, FrontZ - 1.8f});
    // This lit panel stands 0.03 before the wall, so the two do not flicker, and just behind the
    // leaves, whose backs are at FrontZ - 0.05. It comes into view when they open.
    club.Glow().Quad({2 * Leaf.x, Leaf.y}, Rgb(0xffe9a8), {0, Leaf.y / 2, FrontZ - 0.03f}).Glow(0);
    return club.AddPair(side).Add(Marquee(), {0, 4.75f, FrontZ - 0.3f});
}

/// Hinged on its left edge.
MeshBuilder DoorLeaf() {
    MeshBuilder leaf;
    leaf.RoundedBox({Leaf.x, Leaf.y, 0.14f}, 0.05f, Rgb(0x2fb8c9), {Leaf.x / 2, Leaf.y / 2, 0});
    leaf.Cylinder(0.26f, 0.18f, Cream, {{Leaf.x / 2, 2.2f, 0}, {90, 0, 0}});
    return leaf.Capsule(0.05f, 0.7f, Gold, {Leaf.x - 0.16f, 1.3f, -0.13f});
}

AnimatorControllerPtr DoorController() {
    return Cached<const AnimatorController>("GuardedDoor", [] {
        // The signs are opposite because the leaves mirror each other.
        const Pose open = Turn("LeftHinge", 0, 115, 0) + Turn("RightHinge", 0, -115, 0);
        return AnimatorController(
            {{"Shut", {}}, {"Open", {.length = 0.7f, .keys = {{0, {}}, {0.7f, open, Ease::OutBack}}}}},
            {{.from = "Shut", .to = "Open", .trigger = "Open", .fade = 0}});
    });
}

}  // namespace

void BuildGuardedDoor(SceneObject& root) {
    AddModel(root, "Club", Club);
    // Each leaf reaches from its hinge to the middle: the left from -1.1 to 0 and the right,
    // mirrored by the negative scale, from 1.1 to 0.
    AddModel(root.AddChild("LeftHinge", {-Leaf.x, 0, FrontZ - 0.12f}), "DoorLeaf", DoorLeaf);
    AddModel(root.AddChild("RightHinge", {Leaf.x, 0, FrontZ - 0.12f}), "DoorLeaf", DoorLeaf)
        .SetLocalScale({-1, 1, 1});

    root.layer = Orvane::Layers::Objects;
    auto& walls = root.Add<BoxCollider>();
    walls.size = {7, 4.8f, 3};
    walls.center = {0, 2.4f, FrontZ + 1.5f};
    root.Add<Orvane::ObjectsInteraction>().animator = root.Add<Animator>(DoorController());
}

}  // namespace Content
