/*
 * Turns hats on a lathe from (radius, height) outlines, in the space of the head. Spun lifts each
 * outline by BrimHeight, so its heights count from the brim, while Peak and Goggles add that
 * height themselves. Hat takes a function that returns a finished model, tilts the result back by
 * 19 degrees and fixes it to the head joint.
 */
#include "content/people/parts/Headwear.h"

namespace Content::Figures::Headwear {

using namespace Engine;

namespace {

MeshBuilder Spun(const std::vector<Vec2>& profile, Color color) {
    return MeshBuilder().Detail(16).Lathe(profile, color, {0, BrimHeight, 0});
}

}  // namespace

Part Hat(std::string_view name, MeshBuilder (*model)()) {
    return Rigid(name, Joint::Head, [model] { return MeshBuilder().Add(model(), {Origin, {-19, 0, 0}}); });
}

MeshBuilder RoundCrown(Color color) {
    return Spun({{0.38f, 0}, {0.48f, 0}, {0.47f, 0.13f}, {0.39f, 0.28f}, {0.22f, 0.39f}, {0, 0.42f}}, color);
}

MeshBuilder FlatCrown(float topRadius, float height, Color color) {
    return Spun({{0.38f, 0},
                 {0.47f, 0},
                 {topRadius, height - 0.04f},
                 {topRadius - 0.05f, height},
                 {0, height + 0.02f}},
                color);
}

MeshBuilder Band(Color color) {
    return Spun({{0.39f, -0.01f}, {0.495f, -0.01f}, {0.485f, 0.12f}, {0.3f, 0.12f}}, color);
}

MeshBuilder Brim(float radius, float droop, Color color) {
    return Spun({{0.38f, -0.03f}, {radius, -0.03f - droop}, {radius, 0.02f - droop}, {0.42f, 0.04f}}, color);
}

MeshBuilder Peak(Color color) {
    return MeshBuilder().Detail(10).Ellipsoid({0.36f, 0.035f, 0.3f}, color, {0, BrimHeight + 0.01f, 0.4f});
}

MeshBuilder Cap(Color crown, Color peak) {
    return RoundCrown(crown).Add(Peak(peak));
}

MeshBuilder Goggles(Color frame, Color lens) {
    MeshBuilder eye;
    eye.Detail(10).Cylinder(0.15f, 0.12f, frame).Glow(0.6f).Disc(0.112f, lens, {0, 0.065f, 0});
    return Band(frame).AddPair(eye, {{0.16f, BrimHeight + 0.09f, 0.46f}, {82, 16, 0}});
}

}  // namespace Content::Figures::Headwear
