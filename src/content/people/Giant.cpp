/*
 * Builds the ogre from the same rig and face as a person, but with its own hide, bulk and
 * controller. BuildGiant scales the model, widens the stance of the joints, puts on the two parts
 * and then animates the result. The meshes come from Bulk and Features, which the part list refers
 * to. The controller holds three clips and picks between them by the integer "ActionIndex", so
 * whoever owns the returned Animator steers it through that number.
 */
#include "content/people/Giant.h"

#include "content/people/Figure.h"
#include "content/people/Palette.h"
#include "content/people/clips/Clips.h"
#include "content/people/clips/Poses.h"
#include "content/people/parts/Outfit.h"
#include "content/people/parts/Shapes.h"
#include "engine/core/AssetCache.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Figures;
using namespace Paint;
using namespace Poses;
using enum Ease;

constexpr Color Hide = Rgb(0x8f7be8);
constexpr float ShoulderSpread = 0.2f;
constexpr float LegSpread = 0.08f;

MeshBuilder Features() {
    // Modelled on the right only, at positive x; AddPair at the end supplies both sides.
    MeshBuilder side;
    side.Detail(10).Cone(0.055f, 0.24f, Cream, {{0.2f, -0.16f, 0.42f}, {14, 0, -14}});
    side.Cone(0.13f, 0.4f, Darker(Hide), {{0.58f, 0.04f, 0}, {0, 0, -70}, {1, 1, 0.5f}});
    side.TaperedCylinder(0.12f, 0.09f, 0.2f, Cream, {{0.32f, 0.4f, 0.08f}, {0, 0, -42}})
        .Sphere(0.092f, Cream, {0.385f, 0.475f, 0.08f});
    side.Cone(0.09f, 0.28f, Cream, {{0.385f, 0.62f, 0.08f}, {0, 0, 4}});
    MeshBuilder head;
    // Each spike stands 0.56 above the head's centre and is then pitched about that centre, so the
    // four form a crest in an arc over the skull, with 26 degrees between neighbours.
    for (const float pitch : {22, -4, -30, -56}) {
        head.Add(MeshBuilder().Cone(0.12f, 0.32f, Orange, {0, 0.56f, 0}), {Origin, {pitch, 0, 0}});
    }
    return head.AddPair(side);
}

// The shapes overlap on purpose: belly, shorts, belt and buckle are separate solids sunk into the
// big ellipsoid, so changing its size means moving them too.
void Bulk(Trim& trim) {
    MeshBuilder shoulder;
    shoulder.Detail(16).Sphere(0.29f, Hide, {0.44f, 0.55f, 0});
    trim.solid.Detail(24).Ellipsoid({0.58f, 0.54f, 0.5f}, Hide, {0, 0.27f, 0.03f}).AddPair(shoulder);
    trim.solid.Ellipsoid({0.38f, 0.33f, 0.2f}, Lighter(Hide), {0, 0.28f, 0.39f});
    trim.solid.Lathe({{0, -0.28f}, {0.6f, -0.26f}, {0.56f, 0}}, Orange,
                     {{0, 0, 0.03f}, Vec3(0), {1, 1, 0.9f}});
    trim.solid.Torus(0.53f, 0.07f, Cocoa, {{0, 0.02f, 0.03f}, Vec3(0), {1, 1, 0.92f}});
    trim.solid.RoundedBox({0.24f, 0.2f, 0.08f}, 0.03f, Gold, {0, 0.02f, 0.58f});
    const MeshBuilder tatter =
        MeshBuilder().Detail(4).Cone(0.15f, 0.2f, Orange, {{0, -0.35f, 0.5f}, {175, 0, 0}, {1, 1, 0.4f}});
    // Eleven copies of one tatter go round the hem. The tatter sits 0.5 from the middle, and the
    // scale turns that circle into an oval of 0.56 sideways by 0.51 front to back, flattened in
    // depth like the shorts above it.
    trim.solid.Add(Shapes::Ring(tatter, 11), {{0, 0, 0.03f}, Vec3(0), {1.12f, 1, 1.02f}});
}

const Parts& GiantParts() {
    // Static because Wear demands that a part outlive the run; it also lets all giants share one
    // list.
    static const Parts parts{Body("Hulk", {.bottom = Orange,
                                           .sleeves = Sleeves::None,
                                           .hem = Hem::Shorts,
                                           .trim = Bulk,
                                           .limbGirth = 1.6f,
                                           .limbSides = 16}),
                             Rigid("Features", Joint::Head, Features)};
    return parts;
}

// Four blows alternate 0.3 seconds apart, then comes a roar and a stamp. A pose that is listed
// twice is held between its two times: the roar from 1.8 to 2.3, the stamp from 2.5 to 3.2. The
// kick event shares its time with the first stamp key, so that Figure::Animate's kick sound falls
// as the foot lands; move them together.
Clip Rage() {
    const Pose right = RightHand(0.05f, 1.35f, 0.62f) + LeftHand(0.7f, 1.5f, 0.4f) + Lean(-6, -10);
    const Pose left = LeftHand(0.05f, 1.35f, 0.62f) + RightHand(0.7f, 1.5f, 0.4f) + Lean(-6, 10);
    const Pose roar = HandsUp() + RightLeg(65, 70, 16) + Tilt(0, 0, 8) + Lean(-10) + Squash(-0.05f);
    const Pose stamp = Hands(0.75f, 1, 0.4f) + Crouch(30) + Lean(20) + Nod(-12) + Squash(0.08f);
    return {.length = 3.5f,
            .loops = true,
            .stance = Legs(0, 0, 8),
            .keys = {{0.3f, right, InQuad},
                     {0.6f, left, InQuad},
                     {0.9f, right, InQuad},
                     {1.2f, left, InQuad},
                     {1.8f, roar, OutBack},
                     {2.3f, roar},
                     {2.5f, stamp, InQuad},
                     {3.2f, stamp}},
            .waves = {{0.2f, Nod(0, 2)}},
            .events = {{0, "Furious"}, {1.4f, "Shouting"}, {2.5f, Clips::Kick}}};
}

AnimatorController MakeController() {
    const Clip idle = Clips::Held("Stern", HandsDown() + Lean(8) + Legs(0, 0, 6),
                                  {{2, Squash(0.025f) + SwingArms(6, 6)}, {4, Nod(0, 16) + Lean(0, 0, 3)}});
    const Clip cry = Clips::Held("Sobbing", Hands(0.28f, 1.76f, 0.42f) + Crouch(24) + Nod(-4),
                                 {{0.4f, Squash(0.035f) + SwingArms(6, -6)}, {1.6f, Lean(0, 14, 6)}});
    // The transitions name no state to come from, only the value they wait for. No entry answers
    // to 1, so that value selects nothing.
    const auto on = [](int index, const char* state) {
        return Transition{.to = state, .when = IntegerIs{"ActionIndex", index}, .fade = 0.4f};
    };
    return {{{"Idle", idle}, {"Cry", cry}, {"Rage", Rage()}}, {on(0, "Idle"), on(2, "Cry"), on(3, "Rage")}};
}

// Moves each joint of the pair outwards by `distance` on top of the rig's own offset: the
// shoulders go from 0.37 to 0.57 from the middle and the thighs from 0.175 to 0.255, before the
// model's scale. Only this figure's joints change, not the bone table that people share.
void Spread(const Figure& figure, Joint left, Joint right, float distance) {
    figure[left].SetLocalPosition(figure[left].LocalPosition() - Axis::Right * distance);
    figure[right].SetLocalPosition(figure[right].LocalPosition() + Axis::Right * distance);
}

}  // namespace

Giant BuildGiant(SceneObject& root, float size) {
    SceneObject& model = root.AddChild("Ogre");
    model.SetLocalScale(size);
    const Figure figure(model, Hide, Orvane::Gender::Boy);
    Spread(figure, Joint::LeftArm, Joint::RightArm, ShoulderSpread);
    Spread(figure, Joint::LeftThigh, Joint::RightThigh, LegSpread);
    for (const Part& part : GiantParts()) figure.Wear(part);

    // Animate has to come before the return, which fetches the Animator that it adds.
    Orvane::AppearanceArmature& armature =
        figure.Animate(Cached<const AnimatorController>("Giant", MakeController));
    return {model.Get<Animator>(), armature};
}

}  // namespace Content
