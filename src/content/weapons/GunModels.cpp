/*
 * Models four guns from simple shapes around a common handle and barrel height. The pistol and
 * launcher are a single part in fixed colours. The rifle and sniper add a body and a trim,
 * modelled in white, whose materials are returned so that their colours can follow the ammunition.
 * PaintOf gives the colours in the same order as those materials. As the parts of one gun are
 * separate meshes that share only their numbers, a shape moved in one may need its neighbour moved
 * in another.
 */
#include "content/weapons/GunModels.h"

#include "content/effects/Feelings.h"

namespace Content::Weapons {
namespace {

constexpr int Smooth = 16;
constexpr Color Orange = Rgb(0xff8c1f);
constexpr Color Bore = Rgb(0x2e2557);

/// The height of every barrel above its handle.
constexpr float Barrel = 0.1f;

// Puts a shape on the barrel's line, z being the distance forward of the handle; `above` lifts it
// to a parallel line, as for a scope.
Placement OnBarrel(float z, float above = 0) {
    return {{0, Barrel + above, z}, Lengthwise};
}

// Each gun starts from this builder, so its origin is where the finished gun is held.
MeshBuilder Handle(Color color) {
    return MeshBuilder()
        .Detail(Smooth)
        .RoundedBox({0.05f, 0.15f, 0.064f}, 0.022f, color, {{0, 0.005f, 0}, {14, 0, 0}})
        .Arc(0.04f, 0.007f, 200, Gold, {{0, 0.05f, 0.052f}, {0, 90, 180}})
        .Capsule(0.008f, 0.04f, Gold, {{0, 0.042f, 0.052f}, {-20, 0, 0}});
}

/// A fat ring round a dark hole.
MeshBuilder Mouth(float z, float radius, Color color) {
    return MeshBuilder()
        .Detail(Smooth)
        .Torus(radius, radius * 0.38f, color, OnBarrel(z))
        .Cylinder(radius, radius * 0.4f, Bore, OnBarrel(z));
}

MeshBuilder Pistol() {
    constexpr Color Body = Rgb(0x22c7e0);
    MeshBuilder gun = Handle(Plum);
    // The cream barrel is 0.15 long around z = 0.17 and so ends at 0.245, where the mouth is put.
    gun.Ellipsoid({0.056f, 0.06f, 0.105f}, Body, {0, Barrel, 0.02f})
        .Torus(0.054f, 0.009f, Cream, OnBarrel(0))
        .Sphere(0.024f, Orange, {0, Barrel, -0.085f})
        .Extrude({{-0.055f, 0.03f}, {-0.07f, 0.095f}, {-0.02f, 0.088f}, {0.07f, 0.04f}}, 0.016f, Orange,
                 {{0, Barrel, 0}, SideOn})
        .AddPair(
            MeshBuilder().Extrude(StarOutline(), 0.5f, Gold, {{0.053f, Barrel, 0.045f}, {0, 80, 0}, 0.028f}))
        .Cylinder(0.02f, 0.15f, Cream, OnBarrel(0.17f));
    for (const float z : {0.135f, 0.17f}) gun.Torus(0.032f, 0.011f, Gold, OnBarrel(z));
    return gun.TaperedCylinder(0.02f, 0.036f, 0.05f, Orange, OnBarrel(0.22f))
        .Add(Mouth(0.245f, 0.033f, Orange));
}

MeshBuilder Launcher() {
    constexpr Color Body = Rgb(0x62cf45);
    MeshBuilder gun = Handle(Plum);
    // The lathed barrel starts at z = 0.16 and is 0.18 long, so it ends at 0.34, right at the
    // mouth.
    gun.Capsule(0.046f, 0.2f, Body, OnBarrel(0))
        .Cylinder(0.07f, 0.11f, Plum, OnBarrel(0.11f))
        .Lathe({{0.052f, 0}, {0.052f, 0.1f}, {0.06f, 0.15f}, {0.072f, 0.18f}}, Body, OnBarrel(0.16f))
        .Torus(0.053f, 0.009f, Cream, OnBarrel(0.235f))
        .Torus(0.044f, 0.01f, Cream, OnBarrel(-0.03f))
        .Sphere(0.022f, Gold, {0, Barrel, -0.095f})
        .Add(Mouth(0.34f, 0.064f, Gold))
        .Capsule(0.021f, 0.11f, Plum, {{0, 0.025f, 0.24f}, {-8, 0, 0}});
    float degrees = 30;
    for (const std::uint32_t shell : {0xff5fa8, 0xffd92e, 0x3a8bff, 0xff8c1f, 0xa63ce6, 0xf5372e}) {
        // The angle grows before it is used, so the shells stand at 90, 150 and so on up to 390
        // degrees. At 0.062 from the middle and 0.029 thick they reach 0.091, well outside the
        // drum's 0.07, and neighbours, 0.062 apart, just clear each other.
        const Vec3 out = Euler(0, 0, degrees += 60) * Vec3(0, 0.062f, 0);
        gun.Capsule(0.029f, 0.15f, Rgb(shell), {Vec3(0, Barrel, 0.11f) + out, Lengthwise});
    }
    return gun;
}

MeshBuilder RifleFrame() {
    MeshBuilder gun = Handle(Plum);
    gun.Cylinder(0.021f, 0.2f, Plum, OnBarrel(0.37f))
        .Add(Mouth(0.47f, 0.03f, Orange))
        .RoundedBox({0.04f, 0.12f, 0.06f}, 0.015f, Gold, {{0, 0.02f, 0.16f}, {-16, 0, 0}})
        .RoundedBox({0.062f, 0.112f, 0.03f}, 0.014f, Plum, {0, Barrel - 0.018f, -0.175f})
        .AddPair(MeshBuilder().Detail(Smooth).Capsule(0.012f, 0.16f, Cream,
                                                      {{0.038f, Barrel, 0.07f}, Lengthwise}));
    // These rings go round the tube that RifleTrim lays 0.072 above the barrel with the same
    // radius of 0.036, so both places must change together.
    for (const float z : {0.02f, 0.14f}) gun.Torus(0.036f, 0.008f, Cream, OnBarrel(z, 0.072f));
    return gun;
}

// White, because its colour comes from the material that AddPainted sets.
MeshBuilder RifleBody() {
    return MeshBuilder()
        .Detail(Smooth)
        .RoundedBox({0.082f, 0.095f, 0.29f}, 0.03f, White, {0, Barrel, 0.08f})
        .RoundedBox({0.052f, 0.085f, 0.14f}, 0.022f, White, {{0, Barrel - 0.012f, -0.11f}, {-8, 0, 0}});
}

MeshBuilder RifleTrim() {
    MeshBuilder trim;
    trim.Detail(Smooth).Capsule(0.036f, 0.21f, White, OnBarrel(0.08f, 0.072f));
    for (const float z : {0.25f, 0.295f, 0.34f}) trim.Torus(0.03f, 0.017f, White, OnBarrel(z));
    return trim;
}

MeshBuilder SniperFrame() {
    // How far the scope's line lies above the barrel.
    constexpr float Sight = 0.088f;
    MeshBuilder gun = Handle(Plum);
    // The scope's profile runs 0.25 forward from z = -0.03 and so ends at 0.22. The gold rings and
    // the lenses use the same two values, and have to move with it.
    gun.Cylinder(0.016f, 0.36f, Plum, OnBarrel(0.46f))
        .Add(Mouth(0.65f, 0.024f, Orange))
        .RoundedBox({0.058f, 0.108f, 0.028f}, 0.013f, Plum, {0, Barrel - 0.022f, -0.185f})
        .Lathe({{0.036f, 0},
                {0.034f, 0.035f},
                {0.024f, 0.06f},
                {0.024f, 0.15f},
                {0.042f, 0.2f},
                {0.044f, 0.25f}},
               Plum, OnBarrel(-0.03f, Sight))
        .Torus(0.034f, 0.009f, Gold, OnBarrel(-0.03f, Sight))
        .Torus(0.042f, 0.009f, Gold, OnBarrel(0.22f, Sight))
        .Cylinder(0.014f, 0.12f, Gold, {0, Barrel + 0.07f, 0.075f})
        .Rod({0, Barrel, 0}, {-0.06f, Barrel + 0.012f, 0}, 0.007f, Gold)
        .Sphere(0.016f, Gold, {-0.06f, Barrel + 0.012f, 0})
        .Glow(0.7f);
    for (const float z : {-0.03f, 0.22f}) {
        gun.Ellipsoid({0.035f, 0.035f, 0.01f}, Rgb(0x8ee9ff), {0, Barrel + Sight, z});
    }
    return gun;
}

MeshBuilder SniperBody() {
    return MeshBuilder()
        .Detail(Smooth)
        .RoundedBox({0.066f, 0.076f, 0.38f}, 0.028f, White, {0, Barrel - 0.005f, 0.13f})
        .RoundedBox({0.048f, 0.08f, 0.15f}, 0.02f, White, {{0, Barrel - 0.016f, -0.115f}, {-8, 0, 0}});
}

MeshBuilder SniperTrim() {
    MeshBuilder trim;
    trim.Detail(Smooth).Capsule(0.027f, 0.11f, White, OnBarrel(0.6f));
    for (const float z : {0.35f, 0.39f}) trim.Torus(0.02f, 0.012f, White, OnBarrel(z));
    // At 0.074 wide against the body's 0.066, the strip stands out by 0.004 on either side instead
    // of vanishing inside it.
    return trim.RoundedBox({0.074f, 0.03f, 0.16f}, 0.013f, White, {0, Barrel - 0.012f, 0.19f});
}

// `length` is where shots leave. The callers set it 0.02 to 0.03 beyond the z of the gun's mouth,
// so it must be changed along with the model.
void AddFrame(SceneObject& parent, const std::string& name, MeshBuilder (*model)(), float length) {
    AddPart(parent, name, model);
    parent.AddChild("Muzzle", {0, Barrel, length});
}

std::vector<MaterialPtr> AddPainted(SceneObject& parent, const std::string& name, MeshBuilder (*body)(),
                                    MeshBuilder (*trim)()) {
    const std::vector<Color> paint = PaintOf(Orvane::ArrowType::Love);
    // Each assignment yields the material just given to the part, so the caller holds the one in
    // use. Body comes before trim, as in PaintOf, and both start in the colours of Love.
    return {AddPart(parent, name + "Body", body).material = LitMaterial(paint[0]),
            AddPart(parent, name + "Trim", trim).material = LitMaterial(paint[1])};
}

}  // namespace

void AddPistolModel(SceneObject& parent) {
    AddFrame(parent, "PistolFrame", Pistol, 0.27f);
}

void AddLauncherModel(SceneObject& parent) {
    AddFrame(parent, "LauncherFrame", Launcher, 0.37f);
}

std::vector<MaterialPtr> AddRifleModel(SceneObject& parent) {
    AddFrame(parent, "RifleFrame", RifleFrame, 0.49f);
    return AddPainted(parent, "Rifle", RifleBody, RifleTrim);
}

std::vector<MaterialPtr> AddSniperModel(SceneObject& parent) {
    AddFrame(parent, "SniperFrame", SniperFrame, 0.67f);
    return AddPainted(parent, "Sniper", SniperBody, SniperTrim);
}

// The body's full colour first, then a lighter one for the trim.
std::vector<Color> PaintOf(Orvane::ArrowType feeling) {
    return {Feelings[feeling].color, Lighter(Feelings[feeling].color, 0.55f)};
}

}  // namespace Content::Weapons
