/*
 * Makes small models from lathed, extruded and basic solids, for other parts to place and combine.
 * Paired shapes are modelled as one half and doubled with AddPair, and pieces on the middle line
 * are added outside the pair so that they appear once.
 */
#include "content/people/parts/Shapes.h"

#include <cmath>

#include "content/people/Palette.h"

namespace Content::Figures::Shapes {

using namespace Engine;

// Angles count from the top, and the outline runs from the inner rim up to the pole. With 90
// degrees the rim starts at 92, turns out at 90, and the ball goes on from 82.8 to 0. The radius
// must exceed 0.09, the depth of the rim.
MeshBuilder Shell(float radius, float degrees, Color color) {
    const auto at = [](float distance, float angle) {
        return Vec2(std::sin(Radians(angle)), std::cos(Radians(angle))) * distance;
    };
    std::vector<Vec2> profile{at(radius - 0.09f, degrees + 2), at(radius - 0.015f, degrees)};
    for (const float share : {0.92f, 0.74f, 0.55f, 0.37f, 0.18f, 0.0f})
        profile.push_back(at(radius, degrees * share));
    return MeshBuilder().Detail(16).Lathe(profile, color);
}

MeshBuilder Ring(const MeshBuilder& part, int count) {
    MeshBuilder ring;
    for (int i = 0; i < count; ++i) ring.Add(part, {Origin, {0, 360 * i / count, 0}});
    return ring;
}

MeshBuilder Flower(float radius, Color petals, Color middle) {
    constexpr int Points = 18;
    std::vector<Vec2> outline;
    for (int i = 0; i < Points; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Points;
        // Every third of the 18 points is drawn in to 0.6 of the radius, which leaves six petals.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 3 == 0 ? 0.6f : 1));
    }
    return MeshBuilder()
        .Extrude(outline, radius * 0.25f, petals)
        .Detail(6)
        .Dome(radius * 0.4f, middle, {Origin, {90, 0, 0}});
}

MeshBuilder Ribbon(float halfWidth, Color color) {
    MeshBuilder loop;
    // The loop is modelled at unit size, so the scale of `halfWidth` in AddPair sets its real
    // width.
    loop.Detail(6).Cone(0.55f, 1, color, {{0.5f, 0, 0}, {0, 0, 90}, {1, 1, 0.55f}});
    MeshBuilder bow;
    return bow.AddPair(loop, {Origin, Vec3(0), halfWidth})
        .Detail(6)
        .Sphere(halfWidth * 0.28f, Paint::Darker(color));
}

MeshBuilder Plus(float size, Color color) {
    return MeshBuilder().Box({size, size / 3, 0.03f}, color).Box({size / 3, size, 0.03f}, color);
}

MeshBuilder Spectacles(Color color) {
    MeshBuilder half;
    half.Detail(12).Torus(0.135f, 0.018f, color, {{0.18f, 0.03f, 0.44f}, {90, 18, 0}});
    half.Detail(4).Rod({0.31f, 0.05f, 0.39f}, {0.45f, 0.05f, 0.1f}, 0.016f, color);
    return MeshBuilder().AddPair(half).Box({0.11f, 0.028f, 0.028f}, color, {0, 0.05f, 0.48f});
}

}  // namespace Content::Figures::Shapes
