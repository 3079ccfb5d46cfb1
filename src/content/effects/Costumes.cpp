/*
 * Builds the things a person can wear on the head: a clown's face and a pair of sunglasses. Each
 * has a mesh function, modelled in head space with the front towards positive z, and a builder
 * that adds the mesh to the root and pops it in. Costumes lists the builders by name.
 */
#include "content/effects/EffectGroups.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"

namespace Content::Fx {
namespace {

constexpr Color ClownRed = Rgb(0xf5322e);

/// The game shrinks the real head to a tenth, and the clown's hangs from it.
constexpr float ClownHeadScale = 10;

// One half of the face is modelled on the positive x side and mirrored by AddPair. Nose, hat,
// mouth and collar belong to the whole head and are added once.
MeshBuilder ClownFace() {
    MeshBuilder side;
    side.Ellipsoid({0.13f, 0.21f, 0.06f}, Rgb(0x4db8ff), {{0.2f, 0.14f, 0.455f}, {-14, 22, 0}})
        .Ellipsoid({0.085f, 0.11f, 0.05f}, White, {{0.2f, 0.12f, 0.49f}, {-12, 22, 0}})
        .Detail(8)
        .Ellipsoid({0.05f, 0.07f, 0.035f}, Ink, {0.2f, 0.115f, 0.525f})
        .Ellipsoid({0.1f, 0.09f, 0.04f}, Rgb(0xff9db8), {{0.37f, -0.08f, 0.365f}, {8, 45, 0}})
        .Detail(10)
        .Sphere(0.27f, Rgb(0xff7a1f), {0.56f, 0.16f, -0.02f})
        .Sphere(0.24f, Rgb(0xffd92e), {0.42f, 0.42f, -0.06f})
        .Sphere(0.22f, ClownRed, {0.56f, -0.1f, -0.14f})
        .Sphere(0.3f, Rgb(0xff7a1f), {0.24f, 0.14f, -0.4f});

    MeshBuilder hat;
    hat.Cone(0.22f, 0.5f, Rgb(0x17c3d3), {0, 0.25f, 0})
        .Torus(0.21f, 0.05f, Rgb(0xff5fa8))
        .Sphere(0.09f, Gold, {0, 0.52f, 0});

    MeshBuilder head;
    // The glow is meant for the white skin alone. It stays in force until changed, hence the reset
    // to 0 before the next shapes.
    head.Detail(16).Glow(0.3f).Sphere(0.53f, White).Glow(0).Detail(12);
    head.Sphere(0.15f, ClownRed, {0, -0.03f, 0.57f}).AddPair(side).Add(hat, {{0.03f, 0.5f, 0}, {0, 0, -10}});
    const std::vector<Vec3> smile{{-0.27f, -0.17f, 0.41f},
                                  {-0.16f, -0.27f, 0.42f},
                                  {0, -0.3f, 0.43f},
                                  {0.16f, -0.27f, 0.42f},
                                  {0.27f, -0.17f, 0.41f}};
    // Both tubes follow the same path. The white one is thinner, but moved forward by 0.06 it
    // reaches 0.088 against the red one's 0.075, so it shows as teeth between red lips.
    head.Detail(8).Tube(smile, 0.075f, ClownRed).Tube(smile, 0.028f, White, {0, -0.01f, 0.06f});
    // A collar of ten tufts, 36 degrees apart. Keep the number even, or two tufts of the same
    // colour meet where the circle closes.
    for (int i = 0; i < 10; ++i) {
        const Vec3 at = Euler(0, 36.0f * static_cast<float>(i), 0) * Vec3(0, -0.52f, 0.34f);
        head.Ellipsoid({0.15f, 0.08f, 0.15f}, i % 2 ? Rgb(0x17c3d3) : Gold, at);
    }
    return head;
}

// The real head shrinks at once, so the face starts at most of its size: the person is never headless.
void ClownHead(SceneObject& root) {
    constexpr float FirstShare = 0.6f;
    // Undoes the shrinking: 10 * 0.1 = 1. PopIn is given the model below the root, which keeps its
    // animation apart from this scale.
    root.SetLocalScale(ClownHeadScale);
    PopIn(AddModel(root, "ClownFace", ClownFace), 0.3f, FirstShare);
}

MeshBuilder Sunglasses() {
    constexpr Color Lens = Rgb(0x261c4a);
    constexpr Color Frame = Rgb(0x17d3c5);
    const std::vector<Vec2> outline{{-0.2f, 0.13f}, {0.22f, 0.15f},   {0.21f, -0.02f}, {0.14f, -0.13f},
                                    {0, -0.16f},    {-0.13f, -0.12f}, {-0.19f, -0.02f}};
    // The same outline is used twice. The frame is enlarged to 1.15 by 1.2, and the lens is
    // slightly reduced and set 0.015 forward, so the frame remains visible as a rim.
    MeshBuilder lens;
    lens.Extrude(outline, 0.05f, Frame, {Origin, Vec3(0), {1.15f, 1.2f, 1}})
        .Extrude(outline, 0.05f, Lens, {{0, 0, 0.015f}, Vec3(0), {0.96f, 0.94f, 1}})
        .Glow()
        .Box({0.04f, 0.17f, 0.01f}, White, {{0.07f, 0.01f, 0.045f}, {0, 0, -30}});
    MeshBuilder side;
    side.Add(lens, {{0.245f, 0, 0.49f}, {0, 14, 0}})
        .Detail(6)
        .Rod({0.47f, 0.1f, 0.43f}, {0.5f, 0.06f, -0.05f}, 0.035f, Frame);
    // The bridge sits at x 0 and joins the mirrored halves, so it is added once, outside `side`.
    return MeshBuilder().AddPair(side).Box({0.12f, 0.07f, 0.05f}, Frame, {0, 0.09f, 0.54f});
}

// Leaves the root's scale alone, unlike ClownHead, so the glasses are modelled for a head of
// normal size.
void CoolGlasses(SceneObject& root) {
    PopIn(AddModel(root, "Sunglasses", Sunglasses, {0, 0.04f, 0}));
    AddTwinkles(root, {0, 0.3f, 0.3f}, {0.75f, 0.3f, 0.3f}, 2.5f, Gold);
}

}  // namespace

std::vector<Template> Costumes() {
    return {{"ClownHead", ClownHead}, {"CoolGlasses", CoolGlasses}};
}

}  // namespace Content::Fx
