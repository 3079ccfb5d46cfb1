/*
 * Builds the girls' headwear and lists it by name, in the same head space for each model: y is up,
 * z points to the face and the origin is the middle of the head. Simple pieces reuse the shared
 * bands, crowns and peaks, while others are modelled level and then tilted as a whole. That last
 * step keeps the parts aligned with each other, so a change of tilt belongs in the final
 * transform.
 */
#include "content/people/Palette.h"
#include "content/people/parts/Headwear.h"
#include "content/people/parts/Shapes.h"
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Headwear;
using namespace Paint;

MeshBuilder Veil() {
    MeshBuilder veil;
    // The round shape is flattened to 0.42 of its depth and moved back 0.34, so it hangs behind
    // the head rather than around it.
    veil.Detail(14).Lathe(
        {{0, -0.85f}, {0.86f, -0.9f}, {0.76f, -0.3f}, {0.62f, 0.25f}, {0.42f, 0.56f}, {0, 0.68f}}, Snow,
        {{0, 0, -0.34f}, {12, 0, 0}, {1, 1, 0.42f}});
    // The inner transform moves the rose out to the brow and the outer one swings it round the
    // head. A single transform would turn the rose on the spot.
    for (const float yaw : {-42, 0, 42}) {
        const MeshBuilder rose = Shapes::Flower(0.15f, Snow, Pink);
        veil.Add(MeshBuilder().Add(rose, {{0, 0.42f, 0.36f}, {-25, 0, 0}}), {Origin, {-8, yaw, 0}});
    }
    return veil;
}

MeshBuilder Mortarboard() {
    // The 45 degree turn brings a corner to the front. The tassel falls beside another corner, at
    // 0.66 of a reach of about 0.69.
    MeshBuilder hat =
        FlatCrown(0.42f, 0.34f, Coal).Box({0.98f, 0.05f, 0.98f}, Coal, {{0, 0.56f, 0}, {10, 45, 0}});
    hat.Detail(5).Tube({{0, 0.6f, 0}, {0.62f, 0.57f, 0.1f}, {0.66f, 0.35f, 0.1f}}, 0.022f, Gold);
    return hat.Cone(0.075f, 0.22f, Gold, {0.66f, 0.28f, 0.1f});
}

MeshBuilder NurseCap() {
    MeshBuilder cap;
    cap.TaperedCylinder(0.34f, 0.45f, 0.34f, Snow, {{0, 0.52f, 0.14f}, {14, 0, 0}, {1, 1, 0.62f}});
    return cap.Add(Shapes::Plus(0.22f, Magenta), {{0, 0.48f, 0.4f}, {24, 0, 0}});
}

MeshBuilder Crown() {
    MeshBuilder point;
    point.Detail(5)
        .Cone(0.12f, 0.32f, Gold, {{0, 0.76f, 0.29f}, {14, 0, 0}})
        .Sphere(0.055f, Magenta, {0, 0.93f, 0.335f});
    // The ring makes six points from one. The base and the front jewel come afterwards, since each
    // is needed once.
    MeshBuilder crown = Shapes::Ring(point, 6).TaperedCylinder(0.31f, 0.36f, 0.24f, Gold, {0, 0.52f, 0});
    return MeshBuilder().Add(crown.Detail(6).Sphere(0.07f, Teal, {0, 0.54f, 0.33f}), {Origin, {12, 0, 0}});
}

MeshBuilder Beret() {
    MeshBuilder beret;
    beret.Detail(14).Ellipsoid({0.58f, 0.2f, 0.54f}, Red).Detail(5).Capsule(0.04f, 0.2f, Red, {0, 0.23f, 0});
    // The roll lowers the side towards which the beret is shifted, giving it a slouch.
    return MeshBuilder().Add(beret, {{0.1f, 0.44f, 0.04f}, {4, 0, -17}});
}

MeshBuilder PaperCap() {
    MeshBuilder cap;
    cap.Ellipsoid({0.3f, 0.34f, 0.47f}, Snow, {0, 0.46f, 0})
        .Cylinder(0.33f, 0.13f, Orange, {{0, 0.48f, 0}, Vec3(0), {1, 1, 1.5f}});
    return MeshBuilder().Add(cap, {Origin, {12, 50, 0}});
}

MeshBuilder BobbleHat() {
    MeshBuilder hat = Goggles(Snow, Orange).Add(RoundCrown(Magenta), {0, 0.08f, 0});
    return hat.Detail(8).Sphere(0.19f, Snow, {0, 0.82f, 0});
}

MeshBuilder SunHat() {
    MeshBuilder hat = RoundCrown(Mint).Add(Band(Snow)).Add(Brim(0.82f, 0.05f, Mint));
    return hat.Add(Shapes::Flower(0.26f, Yellow, Cocoa), {{0.27f, 0.46f, 0.44f}, {-8, 24, 0}});
}

}  // namespace

Parts GirlHats() {
    return {Rigid("Veil", Joint::Head, Veil),
            Hat("Visor",
                [] {
                    // There is no crown, so the hair shows above the band.
                    return Band(Red)
                        .Add(Peak(Red), {0, 0.01f, 0.04f})
                        .Add(Shapes::Plus(0.12f, Snow), {0, 0.26f, 0.49f});
                }),
            Hat("Mortarboard", Mortarboard),
            Hat("NurseCap", NurseCap),
            Hat("Crown", Crown),
            Hat("Beret", Beret),
            Hat("SidewaysCap",
                [] {
                    return MeshBuilder().Add(Cap(Teal, Yellow), {{0, 0.04f, 0.03f}, {-10, 70, 0}, 1.1f});
                }),
            Hat("Sweatband",
                [] {
                    // The band is enlarged by 5 percent through its transform, as it takes a
                    // colour but no size.
                    return MeshBuilder().Add(Band(Lime), {Origin, Vec3(0), 1.05f});
                }),
            Hat("PaperCap", PaperCap),
            Hat("BobbleHat", BobbleHat),
            Hat("SunHat", SunHat),
            Hat("HairRibbon",
                [] {
                    return MeshBuilder().Add(Shapes::Ribbon(0.3f, Pink), {{0, 0.5f, 0.27f}, {5, 0, 0}});
                }),
            Rigid("Glasses", Joint::Head, [] { return Shapes::Spectacles(Wine); })};
}

}  // namespace Content::Figures
