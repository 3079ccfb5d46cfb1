/*
 * Builds the boys' hats and eyewear as small meshes and gathers them into one named list. Most
 * begin with a shared crown, cap or band and chain on brims, peaks and ornaments, measured from
 * the middle of the head with y up and z towards the face. Larger ornaments are modelled about
 * their own origin first and then placed by one transform. BoyHats passes on the builder
 * functions, not finished meshes, through Hat or, for the eye patch, monocle and glasses, through
 * Rigid on the head joint.
 */
#include "content/people/Decals.h"
#include "content/people/Palette.h"
#include "content/people/parts/Headwear.h"
#include "content/people/parts/Shapes.h"
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Headwear;
using namespace Paint;

MeshBuilder PoliceCap() {
    MeshBuilder cap =
        FlatCrown(0.6f, 0.34f, Navy).Add(Band(Snow)).Add(Peak(Coal), {{0, 0.07f, 0}, {10, 0, 0}});
    return cap.Extrude(Star({0, 0}, 0.14f), 0.05f, Gold, {{0, 0.39f, 0.56f}, {18, 0, 0}});
}

MeshBuilder TopHat() {
    return FlatCrown(0.46f, 0.72f, Coal).Add(Band(Red), {0, 0.04f, 0}).Add(Brim(0.66f, -0.04f, Coal));
}

MeshBuilder Toque() {
    // The puffs stand 0.28 from the axis with a radius of 0.29, so they meet in the middle and
    // leave no hole under the top sphere.
    MeshBuilder puff;
    puff.Detail(8).Sphere(0.29f, Snow, {0, 0.74f, 0.28f});
    return FlatCrown(0.42f, 0.5f, Snow)
        .Add(Shapes::Ring(puff, 5))
        .Detail(8)
        .Sphere(0.3f, Snow, {0, 0.86f, 0});
}

MeshBuilder PropellerCap() {
    MeshBuilder cap = Cap(Yellow, Red).Add(Band(Blue));
    cap.Detail(6).Cylinder(0.03f, 0.22f, Slate, {0, 0.7f, 0}).Sphere(0.06f, Yellow, {0, 0.82f, 0});
    // The blades are centred 0.22 out and reach 0.21 each way, so they nearly touch at the
    // spindle. Their colours differ, which rules out one mirrored pair.
    cap.Ellipsoid({0.21f, 0.03f, 0.09f}, Red, {{0.22f, 0.81f, 0}, {50, 0, 0}});
    return cap.Ellipsoid({0.21f, 0.03f, 0.09f}, Blue, {{-0.22f, 0.81f, 0}, {50, 0, 0}});
}

MeshBuilder HeadMirror() {
    MeshBuilder mirror;
    // The case is 0.04 thick, so its face lies at 0.02. The discs at 0.025 and 0.032 stand clear
    // of it and of each other, or their surfaces would flicker together.
    mirror.Cylinder(0.19f, 0.04f, Slate).Glow(0.7f).Disc(0.16f, Rgb(0xe4f6ff), {0, 0.025f, 0});
    mirror.Detail(8).Disc(0.04f, Slate, {0, 0.032f, 0});
    return RoundCrown(Teal).Add(Band(Snow)).Add(mirror, {{0, 0.35f, 0.51f}, {84, 0, 0}});
}

MeshBuilder FireHelmet() {
    // Stretching the brim by 1.2 in depth and moving it back 0.1 makes it longer behind: 0.6
    // becomes 0.62 in front and 0.82 at the neck.
    MeshBuilder helmet =
        RoundCrown(Red).Add(Brim(0.6f, 0.05f, Red), {{0, 0, -0.1f}, Vec3(0), {1.05f, 1, 1.2f}});
    helmet.Detail(8).Ellipsoid({0.06f, 0.3f, 0.46f}, Gold, {0, 0.42f, 0});
    return helmet.Extrude({{-0.16f, 0}, {0.16f, 0}, {0.2f, 0.24f}, {0, 0.4f}, {-0.2f, 0.24f}}, 0.05f, Gold,
                          {{0, 0.23f, 0.5f}, {-6, 0, 0}});
}

MeshBuilder HardHat() {
    MeshBuilder hat = Cap(Yellow, Yellow).Add(Brim(0.55f, 0.01f, Yellow));
    return hat.Detail(10).Ellipsoid({0.11f, 0.38f, 0.49f}, Gold, {0, 0.3f, 0});
}

MeshBuilder StrawHat() {
    return FlatCrown(0.34f, 0.42f, Straw).Add(Band(Red)).Add(Brim(0.84f, -0.03f, Straw));
}

MeshBuilder SailorCap() {
    return FlatCrown(0.58f, 0.32f, Snow).Add(Band(Navy)).Detail(8).Sphere(0.14f, Red, {0, 0.63f, 0.05f});
}

MeshBuilder PirateHat() {
    const Outline crest{{-0.85f, 0.06f}, {-0.45f, 0},     {0.45f, 0},     {0.85f, 0.06f},
                        {0.72f, 0.26f},  {0.48f, 0.34f},  {0.3f, 0.58f},  {0, 0.66f},
                        {-0.3f, 0.58f},  {-0.48f, 0.34f}, {-0.72f, 0.26f}};
    // One slanting bone and one eye are enough, since the bone is centred on x = 0 and its mirror
    // image crosses it.
    MeshBuilder bone;
    bone.Box({0.46f, 0.045f, 0.02f}, Snow, {{0, 0.22f, 0.06f}, {0, 0, 22}});
    bone.Detail(5).Sphere(0.035f, Coal, {0.048f, 0.38f, 0.095f});
    MeshBuilder front;
    // The gold copy is larger but thinner than the black one, so it shows as a rim: the tip goes
    // from 0.85 to 0.901, while the black face still stands in front.
    front.Extrude(crest, 0.1f, Coal)
        .Extrude(crest, 0.06f, Gold, {{0, -0.01f, 0}, Vec3(0), {1.06f, 1.09f, 1}});
    front.AddPair(bone).Detail(8).Ellipsoid({0.13f, 0.13f, 0.05f}, Snow, {0, 0.37f, 0.06f});
    return RoundCrown(Red).Add(front, {{0, 0.2f, 0.44f}, {4, 0, 0}});
}

MeshBuilder CowboyHat() {
    MeshBuilder wing;
    wing.Detail(10).Ellipsoid({0.34f, 0.04f, 0.52f}, Leather, {{0.62f, 0.29f, 0}, {0, 0, 32}});
    // The two halves of the crown overlap by 0.05 on each side of the middle and meet in a crease,
    // about 0.71 high against 0.78 at their tops.
    wing.Detail(8).Ellipsoid({0.2f, 0.2f, 0.33f}, Leather, {0.15f, 0.58f, 0});
    return FlatCrown(0.36f, 0.42f, Leather).Add(Band(Cream)).Add(Brim(0.66f, 0, Leather)).AddPair(wing);
}

MeshBuilder BucketHat() {
    return FlatCrown(0.4f, 0.36f, Cream).Add(Band(Teal)).Add(Brim(0.64f, 0.08f, Cream));
}

MeshBuilder Bowler() {
    const Color felt = Rgb(0x1f6652);
    return RoundCrown(felt)
        .Add(RoundCrown(felt), {0, 0.1f, 0})
        .Add(Band(Gold))
        .Add(Brim(0.62f, -0.06f, felt));
}

MeshBuilder PostCap() {
    MeshBuilder cap = FlatCrown(0.45f, 0.38f, Sky).Add(Band(Yellow)).Add(Peak(Navy));
    cap.Box({0.28f, 0.17f, 0.04f}, Snow, {0, 0.42f, 0.46f});
    // The flap spans z 0.475 to 0.495 and the letter ends at 0.48, so the red stands out by 0.015.
    return cap.Extrude({{-0.14f, 0.08f}, {0.14f, 0.08f}, {0, -0.03f}}, 0.02f, Red, {0, 0.42f, 0.485f});
}

MeshBuilder Mitre() {
    // The profile gives radius and height from the rim upwards, and ends at radius 0 to close the
    // point.
    MeshBuilder hat = Band(Gold).Detail(16);
    hat.Lathe({{0.46f, 0.2f}, {0.5f, 0.5f}, {0.42f, 0.74f}, {0.23f, 0.95f}, {0, 1.1f}}, Cream,
              {Origin, Vec3(0), {1, 1, 0.94f}});
    return hat.Box({0.08f, 0.4f, 0.08f}, Gold, {0, 0.55f, 0.46f})
        .Box({0.3f, 0.08f, 0.08f}, Gold, {0, 0.6f, 0.46f});
}

MeshBuilder EyePatch() {
    MeshBuilder patch;
    patch.Detail(10).Ellipsoid({0.135f, 0.14f, 0.05f}, Ink, {{-0.18f, 0.03f, 0.425f}, {0, -23, 0}});
    // Two points of equal radius turn into a plain strap, 0.04 high, tilted to run round the head.
    return patch.Detail(16).Lathe({{0.468f, -0.02f}, {0.468f, 0.02f}}, Ink, {Origin, {-16, 0, 30}});
}

MeshBuilder Monocle() {
    return MeshBuilder().Torus(0.135f, 0.024f, Gold, {{0.18f, 0.03f, 0.44f}, {90, 20, 0}});
}

}  // namespace

Parts BoyHats() {
    // Builders that need colours are wrapped in lambdas, because the list takes functions without
    // arguments.
    return {Hat("PoliceCap", PoliceCap),
            Hat("TopHat", TopHat),
            Hat("Toque", Toque),
            Hat("PropellerCap", PropellerCap),
            Hat("HeadMirror", HeadMirror),
            Hat("FireHelmet", FireHelmet),
            Hat("HardHat", HardHat),
            Hat("StrawHat", StrawHat),
            Hat("SailorCap", SailorCap),
            Hat("PirateHat", PirateHat),
            Hat("CowboyHat", CowboyHat),
            Hat("BucketHat", BucketHat),
            Hat("Bowler", Bowler),
            Hat("PostCap", PostCap),
            Hat("Mitre", Mitre),
            Hat("LabGoggles", [] { return Goggles(Coal, Lime); }),
            Rigid("EyePatch", Joint::Head, EyePatch),
            Rigid("Monocle", Joint::Head, Monocle),
            Rigid("Glasses", Joint::Head, [] { return Shapes::Spectacles(Cocoa); })};
}

}  // namespace Content::Figures
