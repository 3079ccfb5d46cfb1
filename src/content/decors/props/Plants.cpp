/*
 * Builds plants from a few simple solids, with the ground at y = 0. Parts overlap or sink a little
 * below the ground, so that no gaps show where they meet. Detail and glow apply to the shapes
 * added after them, which makes the order of the calls matter. Flower goes into Flowers and that
 * into Planter, so a change to one bloom shows in all three.
 */
#include "content/decors/props/Plants.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace Content::Decors {

Prop Tree(Color leaves) {
    Prop tree;
    // Cylinders are placed by their centre, so this trunk runs from 0 to 2.8 and ends inside the
    // crown, which starts at 2.5.
    tree.Detail(6).TaperedCylinder(0.34f, 0.2f, 2.8f, Bark, {0, 1.4f, 0});
    tree.Detail(10).Ellipsoid({1.65f, 1.5f, 1.65f}, leaves, {0, 4, 0});
    tree.Detail(8).Sphere(1.05f, Shade(leaves, 1.14f), {1, 3.2f, -0.6f});
    return tree.Sphere(1, Shade(leaves, 0.93f), {-1.05f, 3.25f, 0.2f});
}

Prop FarTree(Color leaves) {
    Prop tree;
    tree.Detail(4).Lathe({{0.35f, 0}, {0.25f, 2.4f}}, Bark);
    return tree.Detail(8).Ellipsoid({2, 1.8f, 2}, leaves, {0, 3.6f, 0});
}

Prop Pine(Color needles) {
    Prop pine;
    pine.Detail(5).Lathe({{0.3f, 0}, {0.25f, 1.2f}}, Bark).Detail(8);
    // Cones are placed by their centre too: the tiers span 1 to 3.6, 2.45 to 4.75 and 4 to 6, each
    // starting inside the one below.
    pine.Cone(1.8f, 2.6f, needles, {0, 2.3f, 0}).Cone(1.4f, 2.3f, Shade(needles, 1.07f), {0, 3.6f, 0});
    return pine.Cone(0.95f, 2, Shade(needles, 1.14f), {0, 5, 0});
}

Prop Poplar(Color leaves) {
    Prop poplar;
    poplar.Detail(5).Lathe({{0.22f, 0}, {0.18f, 1.4f}}, Bark).Detail(8);
    return poplar.Lathe({{0, 1}, {0.7f, 1.4f}, {1, 2.5f}, {0.9f, 4}, {0.5f, 5.7f}, {0, 6.5f}}, leaves);
}

Prop Palm(Color fronds) {
    constexpr int Rings = 8;
    constexpr float Lean = 1.6f;
    // The trunk bends along a parabola, upright at the foot and 1.6 towards +x at the top.
    const auto trunk = [](float t) { return Vec3(Lean * t * t, 6.4f * t, 0); };
    Prop palm;
    palm.Detail(7);
    for (int ring = 0; ring < Rings; ++ring) {
        const float t = static_cast<float>(ring) / Rings;
        const float radius = 0.3f - 0.1f * t;
        // The angle of the parabola's tangent, so that the rings follow the bend: 0 at the foot,
        // about 24 degrees at the last ring. Negative turns lean towards +x.
        const float tilt = -Degrees(std::atan(2 * Lean * t / 6.4f));
        // Rings start 0.8 apart in height and are 0.82 long, enough to overlap.
        palm.Lathe({{radius * 0.85f, 0}, {radius, 0.62f}, {radius * 0.8f, 0.82f}},
                   ring % 2 ? Bark : Shade(Bark, 1.15f), {trunk(t), {0, 0, tilt}});
    }
    const Vec3 crown = trunk(1);
    Prop frond;
    // The outline is drawn upright and turned to lie flat, pointing to +x, before yaw and droop
    // spread the copies around the crown.
    frond.Extrude({{0, 0}, {1, 0.42f}, {2.3f, 0.4f}, {3.3f, 0}, {2.3f, -0.4f}, {1, -0.42f}}, 0.05f, fronds,
                  {Origin, {90, 0, 0}});
    constexpr int Fronds = 9;
    for (int i = 0; i < Fronds; ++i) {
        const float droop = i % 2 ? -20 : -36;
        palm.Add(frond, {crown, {0, 360.0f * i / Fronds, droop}}, Shade(White, i % 3 ? 1 : 0.86f));
    }
    palm.Detail(6);
    for (const Spot& nut : Ring({0, 0}, 0.26f, 0, 240, 3)) {
        palm.Sphere(0.2f, Bark, crown + Vec3(nut.x, -0.25f, nut.z));
    }
    return palm;
}

Prop Bush(Color leaves) {
    Prop bush;
    bush.Detail(8).Dome(0.75f, leaves, {Origin, {}, {1, 1.45f, 1}});
    bush.Dome(0.55f, Shade(leaves, 1.14f), {{0.6f, 0, -0.2f}, {}, {1, 1.3f, 1}});
    return bush.Dome(0.5f, Shade(leaves, 0.93f), {{-0.62f, 0, -0.1f}, {}, {1, 1.3f, 1}});
}

Prop Hedge(float length, Color leaves) {
    // The box reaches from -0.3 to 1.2, which hides its rounded lower edges below the ground.
    return Prop().RoundedBox({length, 1.5f, 1}, 0.3f, leaves, {0, 0.45f, 0});
}

Prop PottedTree(Color pot) {
    Prop tree;
    tree.Detail(8).TaperedCylinder(0.3f, 0.42f, 0.6f, pot, {0, 0.3f, 0}).Sphere(0.55f, Leaf, {0, 1.5f, 0});
    return tree.Detail(4).Lathe({{0.07f, 0.6f}, {0.07f, 1.1f}}, Bark);
}

Prop Flower(Color petals) {
    Prop bloom;
    // The heart lies 0.015 above the petals to show over them, and turns orange where gold would
    // vanish among gold petals.
    bloom.Glow(0.4f).Detail(6).Disc(0.055f, petals == Gold ? Orange : Gold, {0, 0.015f, 0});
    for (const Spot& spot : Ring({0, 0}, 0.1f, 0, 288, 5)) bloom.Disc(0.07f, petals, spot.ToPlacement());
    Prop flower;
    flower.Detail(3).Lathe({{0.02f, 0}, {0.015f, 0.38f}}, Shade(Leaf, 0.85f));
    return flower.Add(bloom, {{0, 0.4f, 0}, {-22, 0, 0}});
}

Prop Flowers(Color petals) {
    const Prop flower = Flower(petals);
    Prop clump;
    clump.Detail(7).Dome(0.42f, Leaf, {Origin, {}, {1, 0.7f, 0.85f}});
    clump.Add(flower, {{-0.22f, 0, -0.1f}, {0, 25, 0}}).Add(flower, {{0.2f, 0, -0.16f}, {0, -25, 0}, 0.9f});
    return clump.Add(flower, {{0.04f, 0, 0.14f}, {}, 1.15f});
}

Prop Planter(float length, Color trough, Color petals) {
    Prop planter;
    planter.Box({length, 0.32f, 0.7f}, trough, {0, 0.16f, 0});
    planter.Box({length + 0.12f, 0.08f, 0.82f}, Shade(trough, 1.25f), {0, 0.34f, 0});
    planter.Plane({length - 0.1f, 0.6f}, Bark, {0, 0.39f, 0});
    const float end = length / 2 - 0.4f;
    const Prop clump = Flowers(petals);
    // A length of 3 gives 4 clumps, from -1.1 to 1.1.
    for (const Spot& spot : Row({-end, 0}, {end, 0}, static_cast<int>(length / 0.7f))) {
        planter.Add(clump, {{spot.x, 0.38f, 0}, {}, 0.85f});
    }
    return planter;
}

Prop Tuft(Color blades) {
    Prop tuft;
    tuft.Detail(3);
    for (const float lean : {-28.0f, 0.0f, 28.0f}) {
        // The outer blades start slightly to the side they lean to, so they fan out without
        // crossing; their feet begin below the ground.
        tuft.Lathe({{0.05f, -0.03f}, {0, 0.35f}}, blades, {{-lean / 500, 0, 0}, {0, 0, lean}});
    }
    return tuft;
}

Prop Rock(Color color) {
    Prop rock;
    rock.Faceted().Detail(6).Ellipsoid({0.65f, 0.5f, 0.5f}, color, {{0, 0.12f, 0}, {10, 20, 0}});
    return rock.Detail(5).Sphere(0.3f, Shade(color, 0.93f), {0.6f, 0.06f, -0.2f});
}

}  // namespace Content::Decors
