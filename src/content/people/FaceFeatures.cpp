/*
 * Draws the eyes, mouth and cheeks that an expression names, as layered shapes on a shared
 * `Decals`. The three public functions begin by setting mirroring and layer, so they do not depend
 * on what was drawn before them. Eyes and cheeks are described on one side and mirrored, while
 * mouths are drawn once across the middle. The helpers leave the layer changed, so a shape that
 * follows one must choose its own.
 */
#include "content/people/FaceFeatures.h"

#include <algorithm>

#include "content/people/Palette.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

constexpr Color Throat = Rgb(0x5e1630);
constexpr Color TongueRed = Rgb(0xff6f86);
constexpr Color Water = Rgb(0x1f8fff);

/// An eye whose lid is `height` above its middle and slopes down to the nose by `slant`.
struct Eyeball {
    // The initializers in `DrawEyes` list the fields by position, so their order here must not
    // change.
    Vec2 radii{0.094f, 0.115f};
    Vec2 pupil{0.07f, 0.089f};
    // Far above any eye, so by default the lid cuts nothing off.
    float lidHeight = 1;
    float lidSlant = 0;
    Color white = Snow;
};

// `side` is -1 to draw the eye at the other side of the face when mirroring is off.
void DrawEyeball(Decals& face, const Eyeball& eye, float side = 1) {
    // The lid is a straight line through the point `lidHeight` above the middle of the eye. For
    // glaring eyes, 0.05 with a slant of 0.5, it is 0.1 high at 0.1 outwards and 0 at 0.1 towards
    // the nose.
    const auto lidAt = [&](float x) { return Vec2(x, Eye.y + eye.lidHeight + (x - Eye.x) * eye.lidSlant); };
    const auto underLid = [&](Vec2 center, Vec2 radii) {
        Outline outline = Oval(center, radii);
        // Points above the lid are pulled straight down onto it, which flattens the top of the
        // oval. The lid is measured at the x before `side` flips it, so both eyes are cut alike.
        for (Vec2& point : outline) point = {point.x * side, std::min(point.y, lidAt(point.x).y)};
        return outline;
    };
    const Vec2 pupil = Eye - Vec2(0.012f, 0.004f);
    // White, pupil and glint take layers 1 to 3, and the same lid cuts all of them, so nothing
    // shows above it.
    face.Layer(1).Fill(underLid(Eye, eye.radii), eye.white);
    face.Layer(2).Fill(underLid(pupil, eye.pupil), Ink);
    face.Layer(3).Fill(underLid(pupil + eye.pupil * Vec2(0.3f, 0.4f), Vec2(eye.pupil.x * 0.36f)), Snow);
    // The line of the lid is drawn only where it is below the top of the eye: 0.02 against 0.115
    // for narrowed eyes, but not for the default of 1.
    if (eye.lidHeight < eye.radii.y) face.Layer(4).Line({lidAt(0.085f), lidAt(0.27f)}, 0.03f, Ink);
}

/// The shape between two curves that share their ends at height `y`.
Outline Lips(float y, float halfWidth, float upperSag, float lowerSag) {
    Outline outline = Curve({0, y}, halfWidth, upperSag);
    const Outline lower = Curve({0, y}, halfWidth, lowerSag);
    // The lower curve is added backwards so that the outline runs round in a loop. Its two ends
    // are left out because the upper curve already has them, which makes 7 + 5 = 12 points.
    outline.insert(outline.end(), lower.rbegin() + 1, lower.rend() - 1);
    return outline;
}

// The throat goes on the layer the caller has set, teeth and tongue on layer 2. The tongue moves
// down with `depth`: at 0.16 it reaches -0.291, just inside the lower lip at -0.3.
void DrawOpenSmile(Decals& face, float halfWidth, float depth) {
    face.Fill(Lips(-0.14f, halfWidth, 0.012f, depth), Throat).Layer(2);
    face.Fill(Lips(-0.148f, halfWidth * 0.8f, 0.008f, 0.05f), Snow);
    face.Fill(Oval({0, -0.095f - depth}, {halfWidth * 0.45f, 0.036f}), TongueRed);
}

void DrawTongue(Decals& face, Vec2 root) {
    // Layers 3 and 4 put the tongue over teeth and lips. It reaches 0.12 below `root`, so a root
    // near the lower lip lets it hang out of the mouth.
    face.Layer(3).Fill(Oval(root - Vec2(0, 0.045f), {0.07f, 0.075f}), TongueRed);
    face.Layer(4).Line({root, root - Vec2(0, 0.07f)}, 0.012f, Wine);
}

}  // namespace

void DrawEyes(Decals& face, Eyes eyes) {
    const auto at = [](float x, float y) { return Eye + Vec2(x, y); };
    face.Mirror().Layer(1);
    switch (eyes) {
        case Eyes::Open: return DrawEyeball(face, {});
        case Eyes::Pleading: return DrawEyeball(face, {{0.108f, 0.125f}, {0.09f, 0.106f}});
        case Eyes::Staring: return DrawEyeball(face, {{0.115f, 0.135f}, {0.036f, 0.04f}});
        case Eyes::Narrowed: return DrawEyeball(face, {.lidHeight = 0.02f});
        case Eyes::Glaring: return DrawEyeball(face, {{0.1f, 0.11f}, {0.05f, 0.06f}, 0.05f, 0.5f});
        case Eyes::Burning: return DrawEyeball(face, {{0.11f, 0.1f}, {0.025f, 0.08f}, 0.045f, 0.55f, Yellow});
        case Eyes::Blank: return DrawEyeball(face, {{0.11f, 0.12f}, {0.02f, 0.02f}, 0.06f, -0.2f, Cream});
        // A positive sag curves the shut lid downwards; the smiling eye below has a negative one
        // and arches up.
        case Eyes::Closed: face.Line(Curve(at(0, 0.01f), 0.08f, 0.05f), 0.038f, Ink); break;
        case Eyes::Smiling: face.Line(Curve(at(0, -0.02f), 0.08f, -0.085f), 0.044f, Ink); break;
        case Eyes::Hearts:
            face.Fill(Heart(Eye, 0.135f), Rgb(0xf5164f)).Layer(2).Dot(at(0.06f, 0.06f), 0.024f, Snow);
            break;
        case Eyes::Squeezed:
            // Two strokes from one point on the nose side, one running up and one down.
            for (const float y : {-0.055f, 0.07f}) face.Line({at(-0.065f, 0), at(0.08f, y)}, 0.042f, Ink);
            break;
        case Eyes::Crossed:
            // The sign of y swaps the ends, so the two strokes cross in the middle of the eye.
            for (const float y : {-0.07f, 0.07f}) face.Line({at(-0.07f, -y), at(0.07f, y)}, 0.042f, Ink);
            break;
        case Eyes::Uneven:
            // The eyes differ in size, so mirroring is switched off and each is drawn by itself,
            // the second with a `side` of -1.
            DrawEyeball(face.Mirror(false), {{0.12f, 0.14f}, {0.05f, 0.055f}});
            return DrawEyeball(face, {{0.08f, 0.085f}, {0.045f, 0.05f}}, -1);
    }
}

void DrawMouth(Decals& face, Mouth mouth) {
    constexpr float Stroke = 0.036f;
    // Mirroring would draw a lopsided mouth, such as the smirk, a second time the other way round.
    face.Mirror(false).Layer(1);
    switch (mouth) {
        case Mouth::Smile: face.Line(Curve({0, -0.17f}, 0.105f, 0.06f), Stroke, Throat); break;
        case Mouth::Frown: face.Line(Curve({0, -0.255f}, 0.105f, -0.075f), Stroke, Throat); break;
        case Mouth::Grin: return DrawOpenSmile(face, 0.15f, 0.16f);
        case Mouth::Laugh: return DrawOpenSmile(face, 0.19f, 0.21f);
        case Mouth::Smirk:
            face.Fill({{-0.1f, -0.2f}, {0.04f, -0.18f}, {0.18f, -0.12f}, {0.14f, -0.22f}, {0.03f, -0.255f}},
                      Throat);
            face.Layer(2).Fill({{-0.05f, -0.205f}, {0.155f, -0.15f}, {0.125f, -0.21f}, {0.03f, -0.235f}},
                               Snow);
            break;
        case Mouth::Wail:
            // The negative upper sag lifts the top lip to -0.29 + 0.165 = -0.125, while the lower
            // one drops to -0.33.
            face.Fill(Lips(-0.29f, 0.16f, -0.165f, 0.04f), Throat);
            face.Layer(2).Fill(Oval({0, -0.285f}, {0.085f, 0.036f}), TongueRed);
            break;
        case Mouth::Gritted:
            // The teeth run from -0.16 to -0.264 inside a throat from -0.14 to -0.285, which
            // leaves a dark rim around them. Three thin lines then part them into four.
            face.Fill(Lips(-0.245f, 0.18f, -0.105f, 0.04f), Throat)
                .Layer(2)
                .Fill(Lips(-0.238f, 0.152f, -0.078f, 0.026f), Snow);
            for (const float x : {-0.07f, 0.0f, 0.07f})
                face.Layer(3).Line({{x, -0.165f}, {x, -0.265f}}, 0.012f, Throat);
            break;
        case Mouth::Fangs:
            // Mirroring is switched on after the mouth is filled, so the two fangs below become
            // four. Their upper corners rise with x to follow the curve of the upper lip.
            face.Fill(Lips(-0.1f, 0.24f, 0.06f, 0.21f), Ink).Mirror().Layer(2);
            for (const float x : {0.04f, 0.13f})
                face.Fill({{x - 0.04f, -0.165f + x * 0.06f}, {x + 0.04f, -0.168f + x * 0.25f}, {x, -0.25f}},
                          Snow);
            break;
        case Mouth::Gasp: face.Fill(Oval({0, -0.235f}, {0.085f, 0.095f}), Throat); break;
        case Mouth::Pucker: face.Fill(Heart({0, -0.2f}, 0.075f), Red); break;
        case Mouth::Wavy:
            face.Line({{-0.12f, -0.23f}, {-0.06f, -0.19f}, {0, -0.23f}, {0.06f, -0.19f}, {0.12f, -0.23f}},
                      Stroke, Throat);
            break;
        case Mouth::Tongue: DrawOpenSmile(face, 0.19f, 0.14f); return DrawTongue(face, {0.04f, -0.24f});
        case Mouth::Yuck:
            face.Fill(Lips(-0.25f, 0.14f, -0.1f, 0), Throat);
            return DrawTongue(face, {0, -0.235f});
        case Mouth::Drool:
            DrawOpenSmile(face, 0.17f, 0.19f);
            DrawTongue(face, {-0.03f, -0.26f});
            // `DrawTongue` leaves layer 4 in force, so the layer is set again. The dot at the end
            // of the line rounds it into a drop.
            face.Layer(3)
                .Line({{0.15f, -0.2f}, {0.16f, -0.3f}}, 0.055f, Water)
                .Dot({0.16f, -0.31f}, 0.048f, Water);
            break;
    }
}

void DrawCheeks(Decals& face, Cheeks cheeks) {
    // Set even for plain cheeks, which draw nothing, because `DrawExpression` goes on with these
    // settings. Layer 0 lets tears start from beneath the eye.
    face.Mirror().Layer(0);
    if (cheeks == Cheeks::Rosy) face.Fill(Oval({0.275f, -0.125f}, {0.07f, 0.048f}), Rgb(0xff7d92));
    if (cheeks == Cheeks::Puffed) face.Dot({0.245f, -0.18f}, 0.09f, Rgb(0x62b53a));
    if (cheeks == Cheeks::Tears)
        face.Line({{0.215f, -0.05f}, {0.245f, -0.16f}, {0.245f, -0.29f}}, 0.085f, Water);
}

}  // namespace Content::Figures
