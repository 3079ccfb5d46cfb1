/*
 * Builds a small fixed scene out of generated meshes: a camera, a ground that casts no shadow, and
 * one mesh holding the props. The helpers each shape one kind of prop around its own origin,
 * standing on y 0, and Props places them in front of the camera.
 */
#include "support/Diorama.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Color Grass = Rgb(0x8fdc6a);
constexpr Color Sand = Rgb(0xffe6b3);
constexpr Color Wood = Rgb(0xc98a5a);
constexpr Color Skin = Rgb(0xffcfa8);
constexpr Color Ink = Rgb(0x3b2f55);
constexpr Color Coral = Rgb(0xff7080);
constexpr Color Gold = Rgb(0xffd23f);

MeshBuilder Tree() {
    MeshBuilder tree;
    tree.TaperedCylinder(0.35f, 0.22f, 2.4f, Wood, {0, 1.2f, 0});
    // The crown reaches down to 1.8, below the trunk's top at 2.4, so no gap shows between them.
    tree.Sphere(1.5f, Rgb(0x4fc46c), {0, 3.3f, 0}).Sphere(1, Rgb(0x6fd873), {0.9f, 2.8f, -0.6f});
    return tree;
}

MeshBuilder Doll(Color shirt) {
    // Holds one leg, eye and arm, at positive x; AddPair supplies the other side. Faces point
    // towards negative z, where the camera stands.
    MeshBuilder side;
    side.Capsule(0.16f, 0.8f, Ink, {0.2f, 0.4f, 0}).Sphere(0.07f, Ink, {0.17f, 2.1f, -0.43f});
    side.Tube({{0.35f, 1.4f, 0}, {0.65f, 1.1f, 0}, {0.7f, 0.85f, -0.15f}}, 0.12f, Skin);
    MeshBuilder doll;
    doll.AddPair(side)
        .Detail(16)
        .Capsule(0.42f, 1.15f, shirt, {0, 1.1f, 0})
        .Sphere(0.48f, Skin, {0, 2.05f, 0});
    doll.Arc(0.16f, 0.025f, 120, Ink, {{0, 2.02f, -0.46f}, {0, 0, 180}}).Dome(0.5f, Wood, {0, 2.2f, 0.03f});
    return doll;
}

MeshBuilder House() {
    MeshBuilder house;
    house.RoundedBox({6, 4, 5}, 0.25f, Rgb(0xfff4e0), {0, 2, 0})
        .Box({1.2f, 2.2f, 0.2f}, Wood, {0, 1.1f, -2.5f});
    // The gable is 7.2 wide and 5.8 deep over walls of 6 by 5, so the roof overhangs by 0.6 at the
    // sides and 0.4 at front and back.
    house.Extrude({{-3.6f, 0}, {3.6f, 0}, {0, 2.4f}}, 5.8f, Coral, {0, 4, 0});
    // The front wall lies at z -2.5; the windows sit 0.02 before it, or the two surfaces would
    // flicker.
    house.AddPair(MeshBuilder().Glow().Quad({1.1f, 1.1f}, Rgb(0x9fe3ff)), {1.8f, 2.3f, -2.52f});
    return house;
}

MeshPtr Props() {
    MeshBuilder props;
    props.Add(House(), {{1.5f, 0, 30}, {0, 20, 0}});
    for (const Vec3 spot :
         {Vec3(-4.5f, 0, 19), Vec3(-6, 0, 32), Vec3(9, 0, 45), Vec3(-12, 0, 70), Vec3(20, 0, 110)}) {
        props.Add(Tree(), spot);
    }
    props.Add(Doll(Rgb(0x4fa8ff)), {-1.6f, 0, 14}).Add(Doll(Coral), {{1.5f, 0, 16}, {0, 30, 0}});
    props.Cone(0.35f, 1, Rgb(0xff9a3d), {-1.8f, 0.5f, 9.5f})
        .Torus(0.5f, 0.2f, Rgb(0xb78cff), {1.5f, 0.2f, 10});
    props.Lathe({{0, 0}, {0.3f, 0}, {0.5f, 0.4f}, {0.45f, 0.7f}, {0.2f, 1}, {0.3f, 1.2f}, {0, 1.1f}}, Gold,
                {3, 0, 13});
    props.Rod({4, 0, 21}, {4, 4, 21}, 0.08f, White).Faceted().Detail(6).Sphere(0.5f, Gold, {4, 4.3f, 21});
    return props.Build();
}

}  // namespace

void BuildDiorama(SceneObject& scene) {
    SceneObject& eye = scene.AddChild("Camera", {0, 5, 0});
    // From a height of 5, looking down by 12 degrees, the middle of the view meets the ground
    // about 23.5 ahead, among the props.
    eye.SetLocalRotation(Euler(12, 0, 0));
    eye.Add<Camera>();

    // The sand is raised by 0.02 to keep it from flickering against the grass.
    const MeshPtr ground = MeshBuilder().Detail(48).Disc(6, Sand, {0, 0.02f, 15}).Disc(400, Grass).Build();
    scene.AddChild("Ground").Add<MeshRenderer>(ground).castsShadow = false;
    scene.AddChild("Props").Add<MeshRenderer>(Props());
}

}  // namespace Testing
