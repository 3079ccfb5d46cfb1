/*
 * Builds a round gold target and, separately, the seven slices it breaks into. The whole face is
 * one mesh with a box collider, while each slice is a rigid body of its own. The slices are handed
 * to Cible as a named builder and are not made here. Both models draw on the same radius and
 * thickness, so that the slices together match the face.
 */
#include "content/weapons/GoldTarget.h"

#include "content/effects/EffectKit.h"
#include "content/weapons/WeaponKit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"
#include "game/weapons/Cible.h"

namespace Content {
namespace {

using namespace Weapons;

constexpr float Radius = 0.8f;
constexpr float Thickness = 0.2f;
constexpr int PieceCount = 7;
constexpr float PieceDegrees = 360.0f / PieceCount;
constexpr Vec3 PieceMiddle{0, Radius * 0.6f, 0};
constexpr Color Amber = Rgb(0xf59a1b);

MeshBuilder Target() {
    return MeshBuilder()
        .Detail(24)
        .Glow(0.35f)
        .Cylinder(Radius - 0.1f, Thickness, Cream, {Origin, Lengthwise})
        .Torus(Radius - 0.13f, 0.13f, Gold, {Origin, Lengthwise})
        .Cylinder(0.43f, Thickness + 0.05f, Amber, {Origin, Lengthwise})
        .Extrude(StarOutline(), 1, Rgb(0xffe766), {Origin, Origin, 0.36f});
}

/// The slice above the target's centre, moved so that its own middle is the origin.
MeshBuilder Piece() {
    // A four-cornered outline with its side corners half a slice, about 25.7 degrees, from the
    // middle. Neighbouring slices therefore share an edge, and seven of them close the circle.
    const auto slice = [](float radius) {
        const Vec2 corner = Euler(0, 0, PieceDegrees / 2) * Vec3(0, radius, 0);
        return std::vector<Vec2>{{0, 0}, corner, {0, radius}, {-corner.x, corner.y}};
    };
    return MeshBuilder()
        .Glow(0.35f)
        .Extrude(slice(Radius - 0.1f), Thickness, Cream, -PieceMiddle)
        .Extrude(slice(0.43f), Thickness + 0.05f, Amber, -PieceMiddle)
        .Arc(Radius - 0.13f, 0.13f, PieceDegrees * 0.8f, Gold, -PieceMiddle);
}

/// They fall onto the scenery and stay, but are in nobody's way: not of rays, projectiles or people.
void BuildPieces(SceneObject& root) {
    for (int i = 0; i < PieceCount; ++i) {
        SceneObject& piece = AddPart(root, "GoldPiece", Piece).Object();
        // The rotation must be set first, because the position is worked out from it. Turning
        // PieceMiddle by the same angle undoes the shift in the model and puts the slice back in
        // its place in the disc.
        piece.SetLocalRotation(Euler(0, 0, PieceDegrees * static_cast<float>(i)));
        piece.SetLocalPosition(piece.LocalRotation() * PieceMiddle);
        piece.layer = NoRaysLayer;

        auto& box = piece.Add<BoxCollider>();
        box.size = {0.45f, 0.6f, Thickness};
        // The pieces are on NoRaysLayer themselves, so this also keeps them from colliding with
        // one another.
        box.collidesWith = LayerMask::All().Without(NoRaysLayer).Without(Orvane::Layers::Actors);
        auto& body = piece.Add<RigidBody>();
        body.mass = 1.5f;
        body.bounciness = 0.3f;
    }
}

}  // namespace

void BuildGoldTarget(SceneObject& root) {
    AddPart(root, "GoldTargetFace", Target).castsShadow = true;
    Fx::AddTwinkles(root, Origin, {Radius, Radius, 0.4f}, 4, Gold);
    // A box 1.44 wide and 0.4 deep: a little narrower than the face, but with corners that reach
    // past its round edge.
    root.Add<BoxCollider>().size = {1.8f * Radius, 1.8f * Radius, 2 * Thickness};
    root.Add<Orvane::Cible>()._preFracture = {"GoldPieces", BuildPieces};
}

}  // namespace Content
