/*
 * Builds two head ornaments: a pair of horns as one still mesh, and a pair of wings with a halo
 * that an Animator keeps in motion. Meshes and the controller are cached by name, so wearers share
 * them. The clip finds the wings and the halo by their object names, which ties Flapping to the
 * children that BuildWings adds.
 */
#include "content/people/HornsAndWings.h"

#include "content/people/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/core/AssetCache.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

/// Wide and tall enough to show past any hat.
MeshPtr Horns() {
    MeshBuilder horn;
    horn.Detail(8).Glow(0.3f).TaperedCylinder(0.17f, 0.135f, 0.4f, Red, {{0.5f, 0.33f, 0.14f}, {8, 0, -56}});
    // The sphere fills the bend between the slanted stump and the upright tip.
    horn.Sphere(0.14f, Red, {0.66f, 0.44f, 0.155f})
        .Cone(0.138f, 0.55f, Red, {{0.68f, 0.72f, 0.17f}, {4, 0, -3}});
    return MeshBuilder().AddPair(horn).Build();
}

MeshPtr Wing(float side) {
    MeshBuilder wing;

    // From feather 0 to 3 the length falls from 0.82 to 0.46 while the angle grows from 48 to 114
    // degrees. Each plume is centred its own length above the origin, so the fan spreads from the
    // wing's root, and the small step in z keeps the overlapping feathers apart.
    for (const float feather : {0.0f, 1.0f, 2.0f, 3.0f}) {
        const float length = 0.82f - 0.12f * feather;
        const MeshBuilder plume = MeshBuilder().Detail(8).Glow(0.55f).Ellipsoid(
            {0.21f, length, 0.06f}, Lerp(Snow, Sky, feather * 0.1f), {0, length, -0.02f * feather});
        wing.Add(plume, {Origin, {0, 0, side * (-48 - 22 * feather)}});
    }
    return wing.Build();
}

MeshPtr Halo() {
    return MeshBuilder()
        .Detail(16)
        .Glow()
        .Torus(0.54f, 0.06f, Yellow, {{0, 0.84f, -0.1f}, {12, 0, 0}})
        .Build();
}

AnimatorController Flapping() {
    // The signs are opposite because the wings mirror each other; with equal signs both would
    // swing to the same side.
    const Pose beat = Turn("LeftWing", 0, -22, 9) + Turn("RightWing", 0, 22, -9);
    return {{{"Flap", {.loops = true, .waves = {{0.73f, beat}, {2.2f, Move("Halo", 0, 0.05f, 0)}}}}}, {}};
}

}  // namespace

void BuildHorns(SceneObject& root) {
    root.Add<MeshRenderer>(Cached<const Mesh>("Devil horns", Horns));
}

void BuildWings(SceneObject& root) {
    // `side` is -1 on the left and 1 on the right, and mirrors both the offset and the mesh. The
    // names serve as object name, clip target and cache key, so they must differ from each other.
    for (const auto& [name, side] : {std::pair{"LeftWing", -1.0f}, std::pair{"RightWing", 1.0f}}) {
        root.AddChild(name, {0.14f * side, -0.72f, -0.42f})
            .Add<MeshRenderer>(Cached<const Mesh>(name, [side = side] { return Wing(side); }));
    }
    root.AddChild("Halo").Add<MeshRenderer>(Cached<const Mesh>("Angel halo", Halo)).castsShadow = false;
    root.Add<Animator>(Cached<const AnimatorController>("Angel wings", Flapping));
}

}  // namespace Content::Figures
