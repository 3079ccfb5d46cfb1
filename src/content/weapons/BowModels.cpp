/*
 * Builds a bow as a grip with two limbs and two lengths of string, in one of several looks. A row
 * of a table picks the limb model and the colours, and Spine gives the curve that places the parts
 * along a limb. AddBowSkin assembles the objects and hands them to a BowFlex, which then bends the
 * limbs and stretches the string after the nock.
 */
#include "content/weapons/BowModels.h"

#include <cmath>

#include "content/weapons/BowFlex.h"
#include "content/weapons/Skins.h"
#include "engine/math/Scalar.h"

namespace Content::Weapons {
namespace {

/// Thick enough to read as a cord, not a hairline, where the bow sits in the corner of the screen.
constexpr float StringRadius = 0.008f;

/// The middle line of the upper limb, from its root (0) to where the string is tied (1): it sweeps back, and
/// flares at the end.
Vec3 Spine(float t) {
    // At t = 1 the sine is 0 and the factors of z come to 1, so the tip lies at y 0.24 and z
    // -0.165. That is the depth of RestingNock, so the two must change together or the resting
    // string is drawn out of line.
    return {0, 0.24f * t + 0.018f * std::sin(t * Pi), -0.165f * t * t * (3 - 2 * t) * (0.55f + 0.45f * t)};
}

constexpr float LimbRoot = 0.04f;

// Gives steps + 1 points, both ends included; with steps = 1 the piece is straight.
std::vector<Vec3> Stretch(float from, float to, int steps = 8) {
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) {
        path.push_back(Spine(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
    }
    return path;
}

void Band(MeshBuilder& limb, float from, float to, float radius, Color color) {
    limb.Rod(Spine(from), Spine(to), radius, color);
}

MeshBuilder Grip(Color wrap, Color rings) {
    return MeshBuilder()
        .Capsule(0.028f, 0.14f, wrap)
        .Torus(0.026f, 0.009f, rings, {0, 0.05f, 0})
        .Torus(0.026f, 0.009f, rings, {0, -0.05f, 0});
}

MeshBuilder ClassicLimb() {
    constexpr Color Wood = Rgb(0xd98a45);
    MeshBuilder limb;
    // The two tubes meet at 0.5, where the radius drops from 0.024 to 0.018; the wider bands below
    // cover that step.
    limb.Tube(Stretch(0, 0.5f), 0.024f, Wood).Tube(Stretch(0.5f, 1), 0.018f, Wood);
    Band(limb, 0.44f, 0.55f, 0.028f, Cream);
    Band(limb, 0.475f, 0.515f, 0.03f, Rgb(0xf7504f));
    return limb.Sphere(0.026f, Gold, Spine(1));
}

MeshBuilder CupidLimb() {
    MeshBuilder limb;
    limb.Tube(Stretch(0, 1), 0.017f, Gold);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<float>(i);
        // The lean goes from 62 degrees at the first feather to -6 at the fifth. Each one is
        // shifted along its own leaning y axis, so it stands off the spine instead of being
        // centred on it.
        const Vec3 lean{62 - 17 * k, 0, 0};
        const float length = 0.042f + 0.005f * k;
        limb.Ellipsoid({0.014f, length, 0.022f}, i % 2 ? Rgb(0xffe3f1) : White,
                       {Spine(0.2f + 0.13f * k) + Euler(lean) * Vec3(0, length, 0.008f), lean});
    }
    return limb.Extrude(HeartOutline(), 0.7f, Rgb(0xff4f8b), {Spine(1), {180, 90, 0}, 0.036f});
}

MeshBuilder CandyLimb() {
    constexpr int Stripes = 9;
    MeshBuilder limb;
    for (int i = 0; i < Stripes; ++i) {
        const auto k = static_cast<float>(i);
        // Nine straight pieces share their end points, so no gap shows between them. The odd ones
        // get a slightly thicker red band over the white, which leaves both ends of the limb
        // white.
        limb.Tube(Stretch(k / Stripes, (k + 1) / Stripes, 1), 0.0235f, White);
        if (i % 2) Band(limb, k / Stripes, (k + 1) / Stripes, 0.0255f, Rgb(0xff4667));
    }
    const Placement lolly{Spine(1), {0, 0, 90}};
    return limb.Detail(16)
        .Torus(0.036f, 0.015f, Rgb(0x3fdcb4), lolly)
        .Torus(0.019f, 0.015f, White, lolly)
        .Ellipsoid({0.02f, 0.014f, 0.014f}, Rgb(0xff5fa8), Spine(1));
}

MeshBuilder GalaxyLimb() {
    constexpr Color Night = Rgb(0x5b3fd0);
    constexpr Color Neon = Rgb(0x5cf6ff);
    // Drawn by hand and not taken from Spine: its far point (-0.165, 0.25) answers to the tip's
    // depth and height, so a change to Spine has to be repeated here.
    const std::vector<Vec2> blade{{0.02f, 0},       {0.055f, 0.12f},  {0.01f, 0.1f}, {0.005f, 0.2f},
                                  {-0.04f, 0.16f},  {-0.07f, 0.24f},  {-0.1f, 0.2f}, {-0.165f, 0.25f},
                                  {-0.11f, 0.165f}, {-0.045f, 0.09f}, {-0.02f, 0}};
    MeshBuilder limb;
    limb.Extrude(blade, 0.03f, Night, {Origin, SideOn}).Glow();
    for (const float x : {-0.014f, 0.014f}) limb.Tube(Stretch(0.1f, 0.9f), 0.007f, Neon, {x, 0, 0});
    return limb.Glow(0.6f).Extrude(StarOutline(), 0.8f, Rgb(0xffe766), {Spine(1), SideOn, 0.044f});
}

struct BowSkin {
    MeshBuilder (*limb)();
    Color wrap;
    Color rings;
    Color string;
};

// Indexed by the same skin number as BowSkinLabels, so both must keep one order.
constexpr std::array<BowSkin, SkinCount> Skins{{
    {ClassicLimb, Rgb(0xb8463c), Gold, Cream},
    {CupidLimb, Rgb(0xff7db8), White, Rgb(0xffc4e1)},
    {CandyLimb, Rgb(0x3fdcb4), Rgb(0xffe766), Rgb(0xfff3b0)},
    {GalaxyLimb, Rgb(0x352a75), Rgb(0xff5fe0), Rgb(0x5cf6ff)},
}};

}  // namespace

SceneObject& AddBowSkin(SceneObject& parent, int skin, SceneObject& nock) {
    const BowSkin& look = Skins.at(skin);
    const std::string name = std::string(BowSkinLabels.at(skin)) + "Bow";
    SceneObject& bow = AddPart(parent, name, [&] { return Grip(look.wrap, look.rings); }).Object();

    auto& flex = bow.Add<BowFlex>();
    flex.nock = nock;
    flex.restingDepth = RestingNock.z;
    float roll = 0;
    for (BowFlex::Half& half : flex.halves) {
        SceneObject& side = bow.AddChild("Side");
        // The first side gets 0 and the second 180. Half a turn about z sends the lower limb down
        // but leaves its z alone, so both limbs sweep back the same way.
        side.SetLocalRotation(Euler(0, 0, std::exchange(roll, 180)));
        half.limb = AddPart(side, name + "Limb", look.limb).Object();
        half.limb->SetLocalPosition({0, LimbRoot, 0});
        // A child of the limb, so the place where the string is tied moves as the limb bends.
        half.tip = half.limb->AddChild("Tip", Spine(1));
        // The string hangs from the bow and not from the side, so neither the side's half turn nor
        // the limb's bending is passed on to it.
        half.string = AddPart(bow, name + "String", [&] {
                          return MeshBuilder().Detail(6).Glow(0.7f).Rod(Origin, Axis::Forward, StringRadius,
                                                                        look.string);
                      }).Object();
    }
    // Poses the bow at once instead of at the next late update. It has to come after the nock and
    // both halves are set.
    flex.Follow();
    return bow;
}

}  // namespace Content::Weapons
