/*
 * Models the arrows and shells of each feeling as meshes built in code. Every model lies along z
 * with its tail toward negative z, and takes its accent colour and emoji from the Feelings table.
 * A skin function builds only the shaft and tail; the tip is a separate object placed at
 * ArrowLength, so any skin goes with any tip. Shells are whole models with a coarser mesh for use
 * at a distance.
 */
#include "content/weapons/ArrowModels.h"

#include <fmt/core.h>

#include "content/effects/Feelings.h"
#include "content/weapons/Skins.h"
#include "engine/core/AssetCache.h"
#include "engine/ui/Sprites.h"

namespace Content::Weapons {
namespace {

using Orvane::ArrowType;

constexpr float TipRadius = 0.072f;

/// The tip is drawn this far toward the camera, so that the shaft never crosses its face.
constexpr float TipLift = 0.09f;

/// Copies of a part that stands on the z axis, evenly round it.
MeshBuilder Around(const MeshBuilder& part, int count, float firstDegrees = 0) {
    MeshBuilder all;
    for (int i = 0; i < count; ++i) {
        // Three copies stand at 0, 120 and 240 degrees; four copies starting from 45 stand at 45,
        // 135, 225 and 315.
        all.Add(part,
                {Origin, {0, 0, firstDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count)}});
    }
    return all;
}

// In the side view, x runs along the arrow and y outward from its axis, so a fin that starts at y
// 0 grows out of the middle of the shaft.
MeshBuilder Fin(const std::vector<Vec2>& sideView, float thickness, Color color) {
    return MeshBuilder().Extrude(sideView, thickness, color, {Origin, SideOn});
}

MeshBuilder Shaft(float radius, Color color) {
    return MeshBuilder().Rod(Origin, {0, 0, ArrowLength}, radius, color);
}

MeshBuilder Classic(Color feeling) {
    const std::vector<Vec2> feather{{0.03f, 0}, {0, 0.056f}, {0.07f, 0.056f}, {0.12f, 0.036f}, {0.15f, 0}};
    return Shaft(0.011f, Rgb(0xe8b072))
        .Add(Around(Fin(feather, 0.008f, feeling), 3))
        .Sphere(0.018f, Cream)
        .Cylinder(0.015f, 0.025f, Cream, {{0, 0, 0.17f}, Lengthwise});
}

MeshBuilder Cupid(Color feeling) {
    MeshBuilder wing;
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<float>(i);
        // Each feather is shorter, closer to the shaft and further forward than the last: from the
        // first to the third, its y size falls from 0.05 to 0.032 while z goes from 0.1 to 0.172.
        wing.Ellipsoid({0.008f, 0.05f - 0.009f * k, 0.02f}, White,
                       {{0, 0.042f - 0.008f * k, 0.1f + 0.036f * k}, {-38, 0, 0}});
    }
    return Shaft(0.01f, Gold)
        .Add(Around(wing, 4, 45))
        .Add(
            Around(MeshBuilder().Extrude(HeartOutline(), 0.3f, feeling, {{0, 0, 0.03f}, {-90, 0, 0}, 0.048f}),
                   2, 0)
                .Extrude(HeartOutline(), 0.3f, feeling, {{0, 0, 0.03f}, {0, -90, 90}, 0.048f}))
        .Sphere(0.02f, Gold, {0, 0, 0.36f});
}

MeshBuilder Candy(Color feeling) {
    constexpr int Stripes = 13;
    constexpr float Stripe = ArrowLength / Stripes;
    MeshBuilder arrow;
    // A stripe is 0.52 / 13 = 0.04 long. The first three are left out because the sweet and its
    // wrapper fill that end, so the stripes run from 0.12 to the tip at 0.52.
    for (int i = 3; i < Stripes; ++i) {
        arrow.Cylinder(0.015f, Stripe, i % 2 ? White : Rgb(0xff4667),
                       {{0, 0, (static_cast<float>(i) + 0.5f) * Stripe}, Lengthwise});
    }
    const Color wrapper = Lighter(feeling, 0.55f);
    // Detail and Faceted come after the sweet and its ring, just ahead of the two wrapper cones
    // they are meant for.
    return arrow.Ellipsoid({0.042f, 0.042f, 0.05f}, feeling, {0, 0, 0.09f})
        .Torus(0.039f, 0.007f, White, {{0, 0, 0.09f}, Lengthwise})
        .Detail(7)
        .Faceted()
        .Cone(0.042f, 0.06f, wrapper, {{0, 0, 0.025f}, Lengthwise})
        .Cone(0.042f, 0.06f, wrapper, {{0, 0, 0.155f}, -Lengthwise});
}

MeshBuilder Rocket(Color feeling) {
    const std::vector<Vec2> fin{{0.07f, 0.02f}, {0.02f, 0.07f}, {0.08f, 0.064f}, {0.16f, 0.02f}};
    // The hull's profile pairs a radius with a place along z, and starts at radius 0 to close the
    // tail. Glow comes last, before the two ellipsoids of the flame.
    return Shaft(0.012f, Plum)
        .Lathe({{0, 0.05f}, {0.024f, 0.05f}, {0.036f, 0.12f}, {0.037f, 0.2f}, {0.028f, 0.28f}}, White,
               {Origin, Lengthwise})
        .Cone(0.03f, 0.07f, feeling, {{0, 0, 0.312f}, Lengthwise})
        .Torus(0.036f, 0.006f, feeling, {{0, 0, 0.21f}, Lengthwise})
        .Add(Around(Fin(fin, 0.011f, feeling), 4, 45))
        .Glow()
        .Ellipsoid({0.023f, 0.023f, 0.045f}, Rgb(0xff8c1f), {0, 0, 0.035f})
        .Ellipsoid({0.014f, 0.014f, 0.035f}, Rgb(0xffe766), {0, 0, 0.005f});
}

// Indexed by skin number, in the same order as ArrowSkinLabels. Each skin needs an entry: one
// missing at the end would compile as a null pointer and be called.
constexpr std::array<MeshBuilder (*)(Color), SkinCount> Skins{Classic, Cupid, Candy, Rocket};

/// From this far off, in the world, a bullet is at most about 20 pixels across on a phone's screen, where
/// fewer sides round it show no corner.
constexpr float ShellAfar = 12;
constexpr int ShellSidesAfar = 10;

/// `sides` round its axis.
MeshBuilder Shell(Color feeling, int sides) {
    const std::vector<Vec2> fin{{-0.2f, 0.05f}, {-0.27f, 0.15f}, {-0.18f, 0.15f}, {-0.06f, 0.08f}};
    MeshBuilder shell;
    // The second profile starts at the point where the first ends, radius 0.098 at z 0.09, so the
    // two colours meet without a gap, and the white ring covers the seam. The cylinder laid across
    // the shell is 0.206 long and ends 0.103 from the axis, just outside the hull, as a white
    // ground for the emoji.
    shell.Detail(sides)
        .Lathe({{0, -0.22f}, {0.06f, -0.22f}, {0.088f, -0.13f}, {0.1f, -0.02f}, {0.098f, 0.09f}}, Gold,
               {Origin, Lengthwise})
        .Lathe({{0.098f, 0.09f}, {0.086f, 0.16f}, {0.06f, 0.22f}, {0.028f, 0.26f}, {0, 0.27f}}, feeling,
               {Origin, Lengthwise})
        .Torus(0.096f, 0.013f, White, {{0, 0, 0.095f}, Lengthwise})
        .Add(Around(Fin(fin, 0.02f, feeling), 4, 45))
        .Cylinder(0.076f, 0.206f, White, {{0, 0, -0.005f}, {0, 0, 90}});
    return shell.Glow().Ellipsoid({0.05f, 0.05f, 0.09f}, Lighter(feeling, 0.7f), {0, 0, -0.23f});
}

// The quads are the same for every feeling; only the material's texture differs. That is why the
// callers' names for them do not mention the feeling.
MeshRenderer& AddEmoji(SceneObject& parent, const std::string& name, ArrowType feeling,
                       MeshBuilder (*quads)()) {
    MeshRenderer& emoji = AddPart(parent, name, quads);
    emoji.material = UnlitMaterial(White, Sprites::Emoji(Feelings[feeling].emoji)->texture);
    return emoji;
}

}  // namespace

SceneObject& AddArrowSkin(SceneObject& parent, int skin, ArrowType feeling) {
    // The name carries both skin and feeling because the mesh depends on both. A skin out of range
    // throws from at().
    return AddPart(parent, fmt::format("{}{}Arrow", ArrowSkinLabels.at(skin), ToString(feeling)),
                   [=] { return Skins.at(skin)(Feelings[feeling].color); })
        .Object();
}

SceneObject& AddArrowTip(SceneObject& parent, ArrowType feeling) {
    SceneObject& tip = parent.AddChild("Tip", {0, 0, ArrowLength});
    AddPart(tip, fmt::format("{}Ball", ToString(feeling)), [=] {
        // The lift is part of the mesh and not of the object's position, so it turns with the part
        // and points at the viewer from every side.
        return MeshBuilder().Detail(20).Glow(0.4f).Ellipsoid(TipRadius * Vec3(1, 1, 0.25f),
                                                             Feelings[feeling].color, {0, 0, -TipLift});
    }).facesCamera = true;
    AddEmoji(tip, "TipEmoji", feeling, [] {
        // The ball's front lies 0.25 of the radius before its centre and the emoji 0.26, a gap of
        // about 0.0007 that keeps the picture from sinking into the ball.
        return MeshBuilder().Quad(TipRadius * Vec2(1.7f, 1.6f), White, {0, 0, -TipLift - 0.26f * TipRadius});
    }).facesCamera = true;
    return tip;
}

SceneObject& AddBulletModel(SceneObject& parent, ArrowType feeling) {
    const std::string name = fmt::format("{}Shell", ToString(feeling));
    MeshRenderer& model = AddPart(parent, name, [=] { return Shell(Feelings[feeling].color, 20); });
    // The key includes the feeling because its colour is built into the mesh; a shared key would
    // give every shell the colour of the first one made.
    model.distantMesh = Cached<const Mesh>(
        "Weapons/Distant" + name, [=] { return Shell(Feelings[feeling].color, ShellSidesAfar).Build(); });
    model.distantFrom = ShellAfar;
    SceneObject& shell = model.Object();
    AddEmoji(shell, "ShellEmoji", feeling, [] {
        // At 0.105 from the axis the quad stands 0.002 beyond the end of the white cylinder, so
        // the two surfaces do not coincide.
        return MeshBuilder().AddPair(
            MeshBuilder().Quad({0.145f, 0.137f}, White, {{-0.105f, 0, -0.005f}, {0, 90, 0}}));
    });
    return shell;
}

}  // namespace Content::Weapons
