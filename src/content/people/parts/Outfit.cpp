/*
 * Builds the torso, skirt, arms and legs of a figure from an outfit and a skin colour. Body keeps
 * a copy of the outfit and makes the meshes when it is given the skin. Torso and skirt outlines
 * are written in heights above the ground and then shifted into the space of their joint. The
 * torso, its hoops and its decals all take their shape from ChestProfile, so trim follows a change
 * to it. The trim function runs once the body is in `solid`, and the decals are joined to it last.
 */
#include "content/people/parts/Outfit.h"

#include <algorithm>
#include <cmath>

#include "content/people/Palette.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Build;

/// (radius, height) from the belt to the neck.
const std::vector<Vec2> ChestProfile{
    {0.385f, 0.88f}, {0.385f, 1.12f}, {0.355f, 1.34f}, {0.28f, 1.5f}, {0.1f, 1.6f}};
constexpr float Depth = 0.82f;
constexpr int TorsoSides = 14;

// Blends the radii of the two profile points around a height: 1.23 is halfway from 1.12 to 1.34,
// which gives 0.37. The search leaves out the end points, so there is a point on either side for
// any height, and the clamp holds 0.385 below the profile and 0.1 above it.
float ChestRadius(float height) {
    const auto above = std::ranges::find_if(ChestProfile.begin() + 1, ChestProfile.end() - 1,
                                            [height](Vec2 point) { return point.y > height; });
    const Vec2 below = *(above - 1);
    return Lerp(below.x, above->x, Clamp01((height - below.y) / (above->y - below.y)));
}

/// Heights above the ground become the torso joint's space.
Vec3 OnChest(Vec2 point) {
    const float radius = ChestRadius(point.y);
    // The body is an ellipse, so z needs the same Depth that TorsoSpace applies. The floor at 0
    // keeps a point wider than the body from taking the root of a negative number; it lands at the
    // side instead.
    return {point.x, point.y - WaistHeight,
            Depth * std::sqrt(std::max(radius * radius - point.x * point.x, 0.0f))};
}

Placement TorsoSpace() {
    return {{0, -WaistHeight, 0}, Vec3(0), {1, 1, Depth}};
}

MeshPtr Torso(const Outfit& outfit, Color skin) {
    Trim trim;
    trim.solid.Detail(TorsoSides).Lathe(ChestProfile, outfit.top.value_or(skin), TorsoSpace());
    // The hips end on the first point of the chest, so the two colours meet without a gap.
    trim.solid.Lathe({{0, 0.58f}, {0.26f, 0.61f}, {0.36f, 0.73f}, ChestProfile[0]}, outfit.bottom,
                     TorsoSpace());
    if (outfit.trim) outfit.trim(trim);
    return trim.front.Build(trim.solid);
}

MeshPtr Skirt(const Outfit& outfit) {
    const Color color = outfit.bottom;
    const Placement at{{0, -HipsHeight, 0}, Vec3(0), {1, 1, 0.9f}};
    MeshBuilder skirt;
    skirt.Detail(TorsoSides);
    if (outfit.hem == Hem::Tutu) {
        skirt.Lathe({{0.3f, 0.68f}, {0.8f, 0.72f}, {0.78f, 0.8f}, {0.34f, 0.9f}}, Paint::Lighter(color), at);
        return skirt.Lathe({{0.6f, 0.82f}, {0.62f, 0.88f}, {0.34f, 0.98f}}, color, at).Build();
    }
    const Vec2 hem = outfit.hem == Hem::Gown ? Vec2(0.68f, 0.1f) : Vec2(0.56f, 0.46f);
    // The frill ends where the main cloth begins, so both pieces share this point. A gown's hem at
    // (0.68, 0.1) puts it at (0.665, 0.19).
    const Vec2 frill = hem + Vec2(-0.015f, 0.09f);
    skirt.Lathe({{0, hem.y}, hem, frill}, Paint::Lighter(color), at);
    return skirt.Lathe({frill, {hem.x * 0.88f, Lerp(hem.y, 0.95f, 0.55f)}, {0.37f, 0.95f}}, color, at)
        .Build();
}

/// Hangs from its joint, with a round top that fills the joint as it bends.
MeshBuilder Limb(int sides, float topRadius, float bottomRadius, float length, Color color) {
    const std::vector<Vec2> profile{{0, -length - bottomRadius * 0.4f},
                                    {bottomRadius, -length},
                                    {topRadius, 0},
                                    {topRadius * 0.7f, topRadius * 0.7f},
                                    {0, topRadius}};
    return MeshBuilder().Detail(sides).Lathe(profile, color);
}

// Sleeves take the shirt's colour, then the top's, then skin, and short ones clothe the upper arm
// alone. Left and right share their meshes, so a change to one shows on both.
void AddArms(Pieces& pieces, const Outfit& outfit, Color skin) {
    const float girth = outfit.limbGirth;
    const Color sleeve = outfit.shirt.value_or(outfit.top.value_or(skin));
    const Color mitten = outfit.gloves.value_or(skin);
    const float width = (outfit.sleeves == Sleeves::None ? 0.11f : 0.13f) * girth;
    const MeshPtr arm = Limb(outfit.limbSides, width, width * 0.88f, ArmLength,
                             outfit.sleeves == Sleeves::None ? skin : sleeve)
                            .Build();

    const float wrist = (outfit.sleeves == Sleeves::Long ? 0.112f : 0.095f) * girth;
    MeshBuilder forearm = Limb(outfit.limbSides, wrist, wrist, ForearmLength - 0.11f,
                               outfit.sleeves == Sleeves::Long ? sleeve : skin);
    forearm.Detail(outfit.limbSides + 2)
        .Ellipsoid(Vec3(0.135f, 0.155f, 0.145f) * girth, mitten, {0, -ForearmLength, 0});

    const MeshPtr lower = forearm.Build();
    pieces.insert(pieces.end(), {{Joint::LeftArm, arm},
                                 {Joint::RightArm, arm},
                                 {Joint::LeftForearm, lower},
                                 {Joint::RightForearm, lower}});
}

// Trousers and gowns cover the whole leg and shorts the thigh. Under a skirt or tutu the whole leg
// takes the sock colour, or skin without socks. Feet without shoes show skin even when socks are
// set.
void AddLegs(Pieces& pieces, const Outfit& outfit, Color skin) {
    const float girth = outfit.limbGirth;
    const bool isLong = outfit.hem == Hem::Trousers || outfit.hem == Hem::Gown;
    const bool isClad = isLong || outfit.hem == Hem::Shorts;
    const Color stocking = outfit.socks.value_or(skin);
    const float width = (isClad ? 0.165f : 0.125f) * girth;
    const MeshPtr thigh =
        Limb(outfit.limbSides, width, width * 0.9f, ThighLength - 0.02f, isClad ? outfit.bottom : stocking)
            .Build();

    const float calf = (isLong ? 0.142f : 0.11f) * girth;
    MeshBuilder shin =
        Limb(outfit.limbSides, calf, calf * 0.95f, ShinLength - 0.12f, isLong ? outfit.bottom : stocking);
    shin.Detail(outfit.limbSides + 2)
        .Dome(0.155f * girth, outfit.shoes.value_or(skin),
              {{0, -ShinLength, 0.07f}, Vec3(0), {1, 1.3f, 1.55f}});
    const MeshPtr lower = shin.Build();
    pieces.insert(pieces.end(), {{Joint::LeftThigh, thigh},
                                 {Joint::RightThigh, thigh},
                                 {Joint::LeftShin, lower},
                                 {Joint::RightShin, lower}});
}

}  // namespace

Trim::Trim() : front(OnChest) {}

// Stands 0.012 clear of the body so that it is not buried. It runs straight between its two edges
// and does not follow a bend in the profile between them.
Trim& Trim::Hoop(float from, float to, Color color) {
    const auto at = [](float height) { return Vec2(ChestRadius(height) + 0.012f, height); };
    solid.Detail(TorsoSides).Lathe({at(from), at(to)}, color, TorsoSpace());
    return *this;
}

Trim& Trim::Panel(float bottomHalfWidth, float topHalfWidth, Color color) {
    front.Layer(0).Fill(
        {{-bottomHalfWidth, 0.89f}, {bottomHalfWidth, 0.89f}, {topHalfWidth, 1.49f}, {-topHalfWidth, 1.49f}},
        color);
    front.Fill({{-topHalfWidth, 1.49f}, {topHalfWidth, 1.49f}, {0.08f, 1.58f}, {-0.08f, 1.58f}}, color);
    return *this;
}

Trim& Trim::Buttons(Color color, float x) {
    // A centred column is not mirrored, or each button would be laid twice. Mirroring stays on
    // until it is switched off, so it is cleared for the trim that follows.
    front.Layer(2).Mirror(x != 0);
    for (const float height : {1.0f, 1.14f, 1.28f}) front.Dot({x, height}, 0.034f, color);
    front.Mirror(false);
    return *this;
}

Trim& Trim::Belt(Color color) {
    // The buckle sits at 0.905, the middle of the belt.
    return Hoop(0.85f, 0.96f, color).Pin(MeshBuilder().Box({0.15f, 0.13f, 0.05f}, Paint::Gold), {0, 0.905f});
}

Trim& Trim::Collar(Color color) {
    front.Layer(3)
        .Mirror()
        .Fill({{0, 1.5f}, {0.12f, 1.35f}, {0.24f, 1.48f}, {0.12f, 1.56f}}, color)
        .Mirror(false);
    return *this;
}

Trim& Trim::Tie(Color color) {
    front.Layer(2).Fill({{-0.03f, 1.5f}, {0.03f, 1.5f}, {0.07f, 1.14f}, {0, 1.05f}, {-0.07f, 1.14f}}, color);
    return *this;
}

Trim& Trim::Neckerchief(Color color) {
    // `solid` is in the torso joint's space, so WaistHeight comes off here; for the decals,
    // OnChest does that.
    solid.Detail(10).Torus(0.24f, 0.075f, color, {0, 1.53f - WaistHeight, 0});
    front.Layer(4).Fill({{-0.2f, 1.5f}, {0.2f, 1.5f}, {0, 1.24f}}, color);
    return *this;
}

Trim& Trim::Necklace(Color color) {
    for (const Vec2 bead : Curve({0, 1.46f}, 0.2f, 0.16f)) front.Layer(3).Dot(bead, 0.042f, color);
    return *this;
}

Trim& Trim::Bib(Color color) {
    front.Layer(1).Fill({{-0.24f, 0.87f}, {0.24f, 0.87f}, {0.2f, 1.28f}, {-0.2f, 1.28f}}, color);
    front.Mirror().Line({{0.16f, 1.28f}, {0.19f, 1.52f}}, 0.075f, color);
    front.Layer(2).Dot({0.15f, 1.25f}, 0.036f, Paint::Yellow).Mirror(false);
    return *this;
}

Trim& Trim::Pin(const MeshBuilder& model, Vec2 at) {
    solid.Add(model, OnChest(at) + Vec3(0, 0, 0.025f));
    return *this;
}

// The outfit is copied into the part, but `name` is only a view, so its text must outlive the
// part.
Part Body(std::string_view name, const Outfit& outfit) {
    return {name, [outfit](Color skin) {
                Pieces pieces{{Joint::Torso, Torso(outfit, skin)}};
                if (outfit.hem != Hem::Trousers && outfit.hem != Hem::Shorts)
                    pieces.push_back({Joint::Hips, Skirt(outfit)});
                AddArms(pieces, outfit, skin);
                AddLegs(pieces, outfit, skin);
                return pieces;
            }};
}

}  // namespace Content::Figures
