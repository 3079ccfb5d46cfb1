/*
 * Models the things put into a hand and wraps them as templates. Meat is the shared base of the
 * raw and the grilled steak, and DishCenter ties the pan, the steak tossed over it and the steam
 * together. The gift and the medical kit go through one builder, Present, which also corrects for
 * their different grip.
 */
#include "content/effects/EffectGroups.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"
#include "engine/render/MeshRenderer.h"

namespace Content::Fx {
namespace {

// The local rotations that the game gives what it puts in a hand. With the first, y is up and z forward.
constexpr Vec3 FoodGrip{-0.547f, -94.041f, -89.961f};
constexpr Vec3 PresentGrip{61.864f, 187.499f, 110.118f};

/// About the origin, 1 long, lying flat.
MeshBuilder Meat(Color flesh, Color fat) {
    // Two overlapping discs make the cut; with the fat's margin they reach 0.14 + 0.36 = 0.5 at
    // one end and -0.22 - 0.27 = -0.49 at the other.
    MeshBuilder meat;
    const auto slab = [&meat](float margin, float thickness, Color color) {
        meat.Cylinder(0.31f + margin, thickness, color, {0, 0, 0.14f})
            .Cylinder(0.22f + margin, thickness, color, {0.07f, 0, -0.22f});
    };
    meat.Detail(14);
    // The fat is wider by 0.05 but thinner than the flesh, so it shows only as a rim and its faces
    // never coincide with the flesh's.
    slab(0.05f, 0.13f, fat);
    slab(0, 0.17f, flesh);
    return meat.Detail(10).Cylinder(0.09f, 0.2f, Cream, {-0.03f, 0, 0.18f});
}

MeshBuilder RawSteak() {
    return MeshBuilder().Add(Meat(Rgb(0xee3f4e), Rgb(0xffd9d4)), {Origin, {-55, 50, 0}});
}

/// Held by the end of its handle; the dish is centred on this point.
constexpr Vec3 DishCenter{0, 0.08f, 0.85f};

// The handle ends at z 0.33 and the dish's rim begins at 0.85 - 0.54 = 0.31, so the two meet. The
// ring, at 0.515, covers the lip between 0.49 and 0.54.
MeshBuilder FryingPan() {
    return MeshBuilder()
        .Rod({0, 0, -0.12f}, {0, 0.14f, 0.33f}, 0.065f, Rgb(0xe8553d))
        .Detail(18)
        .Lathe({{0, -0.06f}, {0.42f, -0.06f}, {0.54f, 0.12f}, {0.49f, 0.12f}, {0.4f, 0}, {0, 0}},
               Rgb(0x4a4e73), DishCenter)
        .Torus(0.515f, 0.035f, Rgb(0xc3cdf0), DishCenter + Vec3(0, 0.12f, 0));
}

MeshBuilder GrilledSteak() {
    MeshBuilder steak = Meat(Rgb(0xa85a2a), Rgb(0xe8b877));
    // The bars are 0.18 thick against the flesh's 0.17, so the grill marks stand just clear on
    // both faces.
    for (const float z : {-0.25f, -0.07f, 0.34f}) {
        steak.Box({0.36f, 0.18f, 0.05f}, Rgb(0x5a2c1a), {{0.03f, 0, z}, {0, 15, 0}});
    }
    return steak;
}

MeshBuilder CupcakeModel() {
    constexpr Color Icing = Rgb(0xff9ccb);
    MeshBuilder cake;
    cake.Faceted().TaperedCylinder(0.22f, 0.32f, 0.3f, Rgb(0x5cc8f5), {0, -0.2f, 0}).Faceted(false);
    cake.Torus(0.24f, 0.12f, Icing)
        .Torus(0.15f, 0.11f, Cream, {0, 0.14f, 0})
        .Sphere(0.14f, Icing, {0, 0.24f, 0});
    cake.Sphere(0.11f, Rgb(0xe81e3c), {0, 0.43f, 0});
    return cake.Detail(5).Rod({0, 0.5f, 0}, {0.07f, 0.66f, 0}, 0.02f, Rgb(0x4a9a35));
}

MeshBuilder GiftBox() {
    constexpr Color Paper = Rgb(0xff4f8b);
    MeshBuilder loop;
    loop.Torus(0.13f, 0.055f, Gold, {{0.17f, 0.46f, 0}, {90, 0, 20}, {1.25f, 1, 0.8f}});
    // The ribbons are 0.8 long over a lid of 0.78, and run in height from -0.285 to 0.355, just
    // past the box's -0.28 and the lid's 0.345. Level faces would flicker through each other.
    return MeshBuilder()
        .RoundedBox({0.68f, 0.56f, 0.68f}, 0.04f, Paper)
        .RoundedBox({0.78f, 0.17f, 0.78f}, 0.04f, Rgb(0xff77a6), {0, 0.26f, 0})
        .Box({0.15f, 0.64f, 0.8f}, Gold, {0, 0.035f, 0})
        .Box({0.8f, 0.64f, 0.15f}, Gold, {0, 0.035f, 0})
        .Sphere(0.09f, Gold, {0, 0.4f, 0})
        .AddPair(loop);
}

MeshBuilder FirstAidCase() {
    constexpr Color Green = Rgb(0x1fbf63);
    MeshBuilder kit;
    kit.Glow(0.3f)
        .RoundedBox({0.84f, 0.64f, 0.56f}, 0.08f, White)
        .Arc(0.17f, 0.045f, 180, Green, {0, 0.31f, 0});
    // The cross shows on all four sides, as the case is mostly seen from the side.
    kit.Box({0.44f, 0.15f, 0.58f}, Green).Box({0.15f, 0.44f, 0.58f}, Green);
    return kit.Box({0.86f, 0.12f, 0.34f}, Green).Box({0.86f, 0.34f, 0.12f}, Green);
}

void Steak(SceneObject& root) {
    SceneObject& steak = AddModel(root, "RawSteak", RawSteak, {0, 0.3f, 0.35f});
    steak.Get<MeshRenderer>().facesCamera = true;  // Seen on edge it would be a mere stick.
    PopIn(steak);
}

void SteakCook(SceneObject& root) {
    AddModel(root, "FryingPan", FryingPan);
    SceneObject& steak = AddModel(root, "GrilledSteak", GrilledSteak, DishCenter + Vec3(0, 0.12f, 0));
    steak.SetLocalScale(0.8f);
    // Tosses it between 0.12 and 0.42 above the dish's centre.
    Bob(steak, 0.3f, 0.3f);
    // The holder keeps to the dish while its child stays upright, so the steam leaves the pan and
    // rises straight however the pan is held.
    AddChunks(AddUpright(root.AddChild("Steam", DishCenter)), Puff(),
              {.rate = 4,
               .looping = true,
               .lifetime = 1.1f,
               .center = {0, 0.5f, 0},
               .extent = {0.25f, 0, 0.25f},
               .speed = 0.9f,
               .sway = 0.12f,
               .size = {0.25f, 0.4f},
               .sizeOverLifetime = Swell()});
}

// The name is captured as a view, so its text must outlive the builder, as a literal does.
Builder Present(std::string_view name, MeshBuilder (*model)()) {
    return [=](SceneObject& root) {
        SceneObject& held = root.AddChild("Held");
        // In the hand this comes after PresentGrip: the grip, its inverse and then FoodGrip leave
        // FoodGrip alone, so these models too can be built with y up and z forward.
        held.SetLocalRotation(glm::conjugate(Euler(PresentGrip)) * Euler(FoodGrip));
        constexpr Vec3 Center{0, 0.25f, 0.35f};
        PopIn(AddModel(held, name, model, Center));
        AddTwinkles(held, Center, Vec3(0.75f), 5, Gold);
    };
}

}  // namespace

std::vector<Template> HeldThings() {
    return {
        {"Steak", Steak},
        {"Pan", [](SceneObject& root) { PopIn(AddModel(root, "FryingPan", FryingPan)); }},
        {"SteakCook", SteakCook},
        {"Cupcake", [](SceneObject& root) { AddModel(root, "Cupcake", CupcakeModel).SetLocalScale(1.2f); }},
        {"Gift", Present("GiftBox", GiftBox)},
        {"MedKit", Present("FirstAidCase", FirstAidCase)}};
}

}  // namespace Content::Fx
