/*
 * Models what the figures carry or wear besides clothes, and ties each model to a joint. Carried
 * things are built around the grip, which is the origin of the hand, so handles pass through or
 * near zero and bags hang below it. Slung things are built upright and leaned over the back by a
 * shared transform. The rest are modelled directly in the space of the torso or hips. BoyGear and
 * GirlGear pick from the same pool of builders and give the backpack different colours.
 */
#include "content/people/Palette.h"
#include "content/people/parts/Shapes.h"
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

/// Modelled about the left mitten; the right is kept free for what the game puts in it.
Part Carried(std::string_view name, MeshBuilder (*model)()) {
    return Rigid(name, Joint::Grasp, model);
}

/// Modelled upright, and slung across the back so that it shows from the front.
Part Slung(std::string_view name, MeshBuilder (*model)()) {
    // The lambda captures the function pointer by value, so it stays valid after this function
    // returns.
    return Rigid(name, Joint::Torso, [model] {
        return MeshBuilder().Add(model(), {{-0.15f, 0.5f, -0.5f}, {-6, 0, 36}});
    });
}

/// Tips what was modelled upright away from the body.
MeshBuilder Brandished(const MeshBuilder& model) {
    // The turn is about the origin, so whatever part of the model lies there stays in the mitten.
    return MeshBuilder().Add(model, {Origin, {30, 0, 24}});
}

MeshBuilder Backpack(Color color) {
    MeshBuilder strap;
    // The strap runs from behind the shoulder, over it at 0.68 and down the chest.
    strap.Detail(4).Tube(
        {{0.22f, 0.68f, -0.2f}, {0.24f, 0.68f, 0.12f}, {0.25f, 0.45f, 0.25f}, {0.3f, 0.2f, 0.2f}}, 0.04f,
        color);
    MeshBuilder pack;
    pack.RoundedBox({0.66f, 0.68f, 0.36f}, 0.12f, color, {0, 0.36f, -0.44f}).AddPair(strap);
    // The pack ends at z -0.62 and the pocket at -0.70, so the pocket stands out by 0.08.
    return pack.RoundedBox({0.44f, 0.28f, 0.14f}, 0.05f, Cream, {0, 0.24f, -0.63f});
}

MeshBuilder Surfboard() {
    MeshBuilder board;
    // The stripe is narrower but thicker than the board, 0.09 against 0.07, so it breaks through
    // on both faces.
    return board.Ellipsoid({0.38f, 1.35f, 0.07f}, Orange, {0, 0.15f, 0})
        .Detail(8)
        .Ellipsoid({0.1f, 1.33f, 0.09f}, Snow, {0, 0.15f, 0});
}

MeshBuilder AirTanks() {
    MeshBuilder tank;
    tank.Detail(8).Capsule(0.16f, 0.8f, Yellow, {0.17f, 0.36f, -0.44f});
    return MeshBuilder().AddPair(tank);
}

MeshBuilder Pitchfork() {
    MeshBuilder fork;
    fork.Detail(6)
        .Rod({0, -0.9f, 0}, {0, 1.05f, 0}, 0.045f, Tan)
        .Rod({-0.2f, 1.05f, 0}, {0.2f, 1.05f, 0}, 0.045f, Slate);
    // The prongs are centred at 1.27 and 0.46 long, so they start at 1.04, within the crossbar.
    for (const float x : {-0.18f, 0.0f, 0.18f}) fork.Cone(0.05f, 0.46f, Slate, {x, 1.27f, 0});
    return fork;
}

MeshBuilder Skis() {
    MeshBuilder ski;
    // The white band is a little wider and thicker than the ski, or it would be buried inside it.
    ski.RoundedBox({0.16f, 2.4f, 0.06f}, 0.03f, Orange, {0.1f, 0.25f, 0})
        .Box({0.165f, 0.2f, 0.07f}, Snow, {0.1f, 1.15f, 0});
    return MeshBuilder().AddPair(ski);
}

MeshBuilder Skateboard() {
    MeshBuilder wheels;
    // Two wheels along the board and their mirror images make four. The 90 degree roll lays the
    // axles across it.
    for (const float y : {-0.32f, 0.32f})
        wheels.Detail(7).Cylinder(0.08f, 0.12f, Snow, {{0.12f, y, 0.1f}, {0, 0, 90}});
    MeshBuilder board;
    board.Detail(10).Capsule(0.19f, 1.15f, Orange, {Origin, Vec3(0), {1, 1, 0.2f}}).AddPair(wheels);
    return MeshBuilder().Add(board, {{-0.14f, -0.06f, 0.14f}, {0, -20, 12}});
}

MeshBuilder Parrot() {
    MeshBuilder bird;
    bird.Detail(7).Ellipsoid({0.12f, 0.19f, 0.13f}, Green).Sphere(0.11f, Red, {0, 0.22f, 0.03f});
    bird.Detail(5)
        .Cone(0.055f, 0.14f, Yellow, {{0, 0.19f, 0.17f}, {110, 0, 0}})
        .Cone(0.07f, 0.3f, Blue, {{0, -0.2f, -0.14f}, {-150, 0, 0}});
    bird.AddPair(MeshBuilder().Detail(4).Sphere(0.025f, Ink), {0.06f, 0.26f, 0.11f});
    return MeshBuilder().Add(bird, {{-0.52f, 0.78f, 0.1f}, {8, 0, 24}});
}

MeshBuilder LifeRing() {
    MeshBuilder ring;
    ring.Detail(14).Torus(0.47f, 0.14f, Snow, {0, 0.02f, 0});
    // The band is 0.015 thicker than the ring, and its roll lays it along the ring where it
    // crosses the front. Four copies go round.
    const MeshBuilder band =
        MeshBuilder().Detail(8).Cylinder(0.155f, 0.26f, Orange, {{0, 0.02f, 0.46f}, {0, 0, 90}});
    return ring.Add(Shapes::Ring(band, 4));
}

MeshBuilder Cane() {
    MeshBuilder cane;
    return cane.Detail(6).Tube({{0, 0.02f, 0.24f}, {0, 0.13f, 0.18f}, {0, 0.11f, 0.04f}, {0, -0.72f, 0.04f}},
                               0.042f, Cocoa);
}

MeshBuilder Hammer() {
    MeshBuilder hammer;
    hammer.Detail(6).Rod({0, -0.15f, 0}, {0, 0.5f, 0}, 0.045f, Tan);
    return Brandished(hammer.RoundedBox({0.38f, 0.18f, 0.18f}, 0.04f, Slate, {0, 0.5f, 0}));
}

MeshBuilder MoneyBag() {
    MeshBuilder bag;
    bag.Detail(10).Sphere(0.25f, Straw, {0, -0.36f, 0}).Detail(6).Cone(0.12f, 0.22f, Straw, {0, -0.14f, 0});
    bag.Detail(6).Box({0.025f, 0.3f, 0.04f}, Green, {0, -0.36f, 0.235f});
    // Two arcs of 250 degrees, the second turned by a further 180, form an S. Their centres are
    // 0.11 apart, twice the radius, so they meet in the middle.
    bag.Arc(0.055f, 0.02f, 250, Green, {{0, -0.305f, 0.245f}, {0, 0, -50}});
    return bag.Arc(0.055f, 0.02f, 250, Green, {{0, -0.415f, 0.245f}, {0, 0, 130}});
}

MeshBuilder Flask() {
    MeshBuilder flask;
    flask.Detail(9).Cylinder(0.06f, 0.3f, Lighter(Sky), {0, -0.14f, 0}).Glow(0.6f);
    // The body narrows to 0.06, the radius of the neck, and the neck reaches 0.06 down into it.
    return flask.TaperedCylinder(0.22f, 0.06f, 0.3f, Lime, {0, -0.38f, 0});
}

MeshBuilder Bouquet() {
    MeshBuilder bouquet;
    // The half turn points the cone down, which puts its narrow end in the hand and its open end
    // under the flowers.
    bouquet.Detail(7).Cone(0.2f, 0.45f, Green, {{0, 0.08f, 0}, {180, 0, 0}}).Sphere(0.12f, Red, {0, 0.4f, 0});
    return Brandished(
        bouquet.Add(Shapes::Ring(MeshBuilder().Detail(6).Sphere(0.1f, Pink, {0, 0.32f, 0.15f}), 5)));
}

MeshBuilder Bag(Vec3 size, Color color) {
    MeshBuilder bag;
    // Half the height is taken off so that the top stays at -0.18 for any size: a bag 0.3 high is
    // centred at -0.33. The handle depends on this, as it starts at -0.19, just inside the top.
    bag.RoundedBox(size, 0.05f, color, {0, -0.18f - size.y / 2, 0});
    return bag.Detail(6).Arc(0.14f, 0.025f, 180, Darker(color), {0, -0.19f, 0});
}

MeshBuilder Basket() {
    MeshBuilder basket = Bag({0.46f, 0.26f, 0.36f}, Red).Detail(6);
    return basket.Sphere(0.1f, Lime, {0.1f, -0.16f, 0.1f})
        .Capsule(0.06f, 0.46f, Straw, {{-0.16f, -0.12f, 0.08f}, {0, 0, 25}});
}

MeshBuilder Book() {
    MeshBuilder book;
    // The pages are lower and thinner than the cover but shifted by 0.01, so they show along one
    // edge and the other looks like a spine.
    return book.Box({0.36f, 0.46f, 0.11f}, Green, {0, -0.16f, 0.13f})
        .Box({0.36f, 0.42f, 0.07f}, Snow, {-0.01f, -0.16f, 0.13f});
}

MeshBuilder PaintPalette() {
    MeshBuilder palette;
    palette.Cylinder(0.3f, 0.04f, Tan).Detail(6);
    // The paints sit at 0.02, the upper face of a disc 0.04 thick. The palette is built flat and
    // tipped up afterwards, so they need no turn of their own.
    palette.Dome(0.075f, Red, {0.16f, 0.02f, 0.06f}).Dome(0.075f, Yellow, {0, 0.02f, 0.18f});
    palette.Dome(0.075f, Blue, {-0.16f, 0.02f, 0.08f}).Dome(0.075f, Green, {-0.14f, 0.02f, -0.1f});
    return MeshBuilder().Add(palette, {{-0.06f, -0.16f, 0.14f}, {80, 0, 0}});
}

MeshBuilder Microphone() {
    MeshBuilder microphone;
    microphone.Detail(8).TaperedCylinder(0.04f, 0.06f, 0.44f, Coal, {0, 0.08f, 0});
    return Brandished(microphone.Sphere(0.13f, Silver, {0, 0.36f, 0}));
}

MeshBuilder WateringCan() {
    MeshBuilder can;
    // The handle's ends lie 0.01 below the top of the can, which is at -0.16, so no gap shows.
    can.Detail(10)
        .Cylinder(0.19f, 0.32f, Sky, {0, -0.32f, 0})
        .Detail(6)
        .Arc(0.15f, 0.028f, 180, Blue, {0, -0.17f, 0});
    can.Rod({-0.12f, -0.4f, 0.05f}, {-0.4f, -0.16f, 0.16f}, 0.04f, Sky);
    return can.Sphere(0.08f, Blue, {-0.42f, -0.14f, 0.17f});
}

}  // namespace

Parts BoyGear() {
    return {Rigid("Backpack", Joint::Torso, [] { return Backpack(Red); }),
            Rigid("AirTanks", Joint::Torso, AirTanks),
            Rigid("Parrot", Joint::Torso, Parrot),
            Slung("Surfboard", Surfboard),
            Slung("Pitchfork", Pitchfork),
            Carried("Cane", Cane),
            Carried("Hammer", Hammer),
            Carried("MoneyBag", MoneyBag),
            Carried("Flask", Flask)};
}

Parts GirlGear() {
    // LifeRing goes on the hips, as it is a ring modelled around the body.
    return {Rigid("Backpack", Joint::Torso, [] { return Backpack(Teal); }),
            Rigid("LifeRing", Joint::Hips, LifeRing),
            Slung("Skis", Skis),
            Carried("Skateboard", Skateboard),
            Carried("Bouquet", Bouquet),
            Carried("Handbag",
                    [] {
                        return Bag({0.42f, 0.3f, 0.18f}, Wine);
                    }),
            Carried("Basket", Basket),
            Carried("Book", Book),
            Carried("Palette", PaintPalette),
            Carried("Microphone", Microphone),
            Carried("WateringCan", WateringCan)};
}

}  // namespace Content::Figures
