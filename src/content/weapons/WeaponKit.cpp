/*
 * Shared helpers for building weapons: mesh parts, flat outlines, the gloved fist and the placing
 * of held objects. Meshes are built once and cached by name, so whatever differs between uses goes
 * on the scene object and not into the mesh.
 */
#include "content/weapons/WeaponKit.h"

#include <cmath>

#include "engine/core/AssetCache.h"
#include "engine/math/Scalar.h"

namespace Content::Weapons {
namespace {

MeshBuilder Fist() {
    MeshBuilder fist;
    fist.Detail(14).Ellipsoid({0.05f, 0.052f, 0.05f}, White, {0.014f, 0, -0.014f});
    for (const float y : {-0.03f, 0.0f, 0.03f}) {
        fist.Capsule(0.018f, 0.075f, White, {{-0.028f, y, 0.012f}, {90, 20, 0}});
    }
    fist.Capsule(0.019f, 0.08f, White, {{-0.024f, 0.042f, -0.02f}, {75, -25, 0}});
    return fist.Torus(0.036f, 0.017f, Rgb(0x2fa3f5), {{0.032f, -0.016f, -0.056f}, {70, -25, 0}});
}

}  // namespace

Color Lighter(Color color, float share) {
    return Lerp(color, White, share);
}

MeshRenderer& AddPart(SceneObject& parent, const std::string& name,
                      const std::function<MeshBuilder()>& model) {
    // Only the name is the key: a second model under a name already used would show the first
    // one's mesh.
    auto& part = parent.AddChild(name).Add<MeshRenderer>(
        Cached<const Mesh>("Weapons/" + name, [&] { return model().Build(); }));
    part.castsShadow = false;
    part.receivesShadow = false;
    return part;
}

std::vector<Vec2> HeartOutline() {
    constexpr int Points = 24;
    std::vector<Vec2> outline;
    for (int i = 0; i < Points; ++i) {
        const float t = 2 * Pi * static_cast<float>(i) / Points;
        // Point 0 is the notch at y = (5 + 2) / 16 = 0.44 and point 12 the lower tip at y = (-17 +
        // 2) / 16 = -0.94. The whole exponent 3 keeps the sign of the sine, which gives the left
        // half.
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.emplace_back(std::pow(std::sin(t), 3.0f), (y + 2) / 16);
    }
    return outline;
}

std::vector<Vec2> StarOutline() {
    constexpr int Points = 10;
    std::vector<Vec2> outline;
    for (int i = 0; i < Points; ++i) {
        const float t = 2 * Pi * static_cast<float>(i) / Points;
        // Even points are the tips at radius 1, odd ones the inner corners at 0.5, so the count
        // must stay even. The first tip is at (0, 1).
        outline.push_back(Vec2(std::sin(t), std::cos(t)) * (i % 2 == 0 ? 1.0f : 0.5f));
    }
    return outline;
}

void AddFist(SceneObject& parent, const Placement& at) {
    // The placement is applied to the object, which lets every fist share one mesh.
    SceneObject& fist = AddPart(parent, "Fist", Fist).Object();
    fist.SetLocalPosition(at.position);
    fist.SetLocalRotation(Euler(at.euler));
    fist.SetLocalScale(at.scale);
}

void Hold(SceneObject& object, const SceneObject& view, Vec3 position, Vec3 target, float roll) {
    object.SetPosition(view.ToWorld(position));
    // Both points are in the view's space, so the look rotation is too, and the view's rotation
    // takes it to the world. The roll comes last in the product and so turns the object about its
    // own z axis.
    object.SetRotation(view.Rotation() * LookRotation(target - position) * Euler(0, 0, roll));
}

}  // namespace Content::Weapons
