/*
 * Holds the table of faces and draws one of them as a mesh of cheeks, lashes, brows, eyes and
 * mouth. The parts are laid on one `Decals`, which uses `OnFace` to bend them round the head, and
 * layers rather than drawing order settle what covers what. The flush is not drawn here: `Face`
 * blends it into the colour of the head.
 */
#include "content/people/Expression.h"

#include <cmath>

#include "content/people/Decals.h"
#include "content/people/FaceFeatures.h"
#include "content/people/Palette.h"
#include "content/people/Rig.h"

namespace Content::Figures {
namespace {

using namespace Engine;
using namespace Paint;

// The alpha of these colours is the share of the skin that they replace: `Gloom` at 0.88 leaves 12
// percent of the skin colour, `Blush` at 0.3 leaves 70.
constexpr Color Rage = Rgb(0xff3b2e, 0.68f);
constexpr Color Nausea = Rgb(0x8fd84a, 0.75f);
constexpr Color Pallor = Rgb(0xcbb8ff, 0.82f);
constexpr Color Rot = Rgb(0x79b596, 0.9f);
constexpr Color Brimstone = Rgb(0xc43d86, 0.65f);
constexpr Color Gloom = Rgb(0x96d0ff, 0.88f);
constexpr Color Blush = Rgb(0xff8fb0, 0.3f);

// The order matters in two ways: `Face` keeps its drawings by position in this table and shows the
// first entry to begin with. A name is also the event that brings the face up, so renaming an
// entry cuts it off from clips that raise the old name. Entries that stop early keep the defaults,
// such as plain cheeks and no flush.
constexpr Expression All[] = {
    {"Calm", Eyes::Open, Mouth::Smile, -0.1f},
    {"Blinking", Eyes::Closed, Mouth::Smile, -0.1f, -0.3f},
    {"Friendly", Eyes::Open, Mouth::Grin, -0.2f, 0.5f},
    {"Smitten", Eyes::Hearts, Mouth::Grin, -0.4f, 1, Cheeks::Rosy, Blush},
    {"Kissing", Eyes::Closed, Mouth::Pucker, -0.5f, 0.5f, Cheeks::Rosy, Blush},
    {"Sorrowful", Eyes::Pleading, Mouth::Frown, -1, 0.3f, Cheeks::Tears, Gloom},
    {"Sobbing", Eyes::Squeezed, Mouth::Wail, -1, 0, Cheeks::Tears, Gloom},
    {"Furious", Eyes::Glaring, Mouth::Gritted, 1, -1, Cheeks::Plain, Rage},
    {"Shouting", Eyes::Glaring, Mouth::Wail, 1, -1, Cheeks::Plain, Rage},
    {"Queasy", Eyes::Narrowed, Mouth::Wavy, -0.8f, 0, Cheeks::Puffed, Nausea},
    {"Retching", Eyes::Squeezed, Mouth::Gasp, -0.8f, 0, Cheeks::Plain, Nausea},
    {"Silly", Eyes::Uneven, Mouth::Tongue, -0.3f, 1, Cheeks::Rosy},
    {"Smug", Eyes::Narrowed, Mouth::Smirk, 0.2f, -0.2f},
    {"Wicked", Eyes::Burning, Mouth::Fangs, 1, -0.8f, Cheeks::Plain, Brimstone},
    {"Terrified", Eyes::Staring, Mouth::Wail, -0.9f, 1, Cheeks::Plain, Pallor},
    {"Trembling", Eyes::Staring, Mouth::Gritted, -0.9f, 1, Cheeks::Plain, Pallor},
    {"Joyful", Eyes::Smiling, Mouth::Grin, -0.2f, 0.6f, Cheeks::Rosy},
    {"Laughing", Eyes::Squeezed, Mouth::Laugh, -0.4f, 0.5f, Cheeks::Rosy},
    {"Serene", Eyes::Closed, Mouth::Smile, -0.4f, 0.4f, Cheeks::Rosy},
    {"Starving", Eyes::Pleading, Mouth::Drool, -0.6f, 0.7f},
    {"Grumbling", Eyes::Open, Mouth::Wavy, -0.9f, 0.3f},
    {"Touched", Eyes::Pleading, Mouth::Smile, -0.9f, 0.5f, Cheeks::Tears},
    {"Kind", Eyes::Open, Mouth::Smile, -0.9f, 0.2f, Cheeks::Rosy},
    {"Stern", Eyes::Glaring, Mouth::Frown, 0.7f, -0.8f},
    {"Shocked", Eyes::Staring, Mouth::Gasp, -0.3f, 1},
    {"Dizzy", Eyes::Crossed, Mouth::Wavy, -0.6f, 0.4f},
    {"Disgusted", Eyes::Squeezed, Mouth::Yuck, 0.7f, -0.4f},
    {"Undead", Eyes::Blank, Mouth::Gasp, 0.3f, -0.2f, Cheeks::Plain, Rot},
    {"Biting", Eyes::Blank, Mouth::Gritted, 1, -0.4f, Cheeks::Plain, Rot},
};

}  // namespace

std::span<const Expression> Expressions() {
    // The table lives as long as the program, which lets callers keep references to entries and
    // work out an index from an address.
    return All;
}

MeshPtr DrawExpression(const Expression& expression, bool hasLashes) {
    Decals face(OnFace);
    DrawCheeks(face, expression.cheeks);
    // The lash is a small triangle at the outer side of the eye. It sets neither layer nor
    // mirroring and relies on `DrawCheeks` having just chosen layer 0 and both sides, so it lies
    // under the eyeball. Squeezed and crossed eyes are bare strokes and go without.
    if (hasLashes && expression.eyes != Eyes::Squeezed && expression.eyes != Eyes::Crossed) {
        face.Fill({Eye + Vec2(0.04f, 0.09f), Eye + Vec2(0.15f, 0.095f), Eye + Vec2(0.075f, 0.0f)}, Ink);
    }

    // A raise of 1 puts the brow 0.205 above the eye, a raise of -1 only 0.125.
    const Vec2 brow = Eye + Vec2(0, 0.165f + 0.04f * expression.browRaise);
    // The step from the middle of the brow to its outer end. With a slant of 1 the outer end is
    // 0.042 higher and the inner end as much lower, which looks cross; a negative slant turns this
    // round.
    const Vec2 outward{0.078f, 0.042f * expression.browSlant};
    // Still mirrored from `DrawCheeks`, so one line gives both brows. The middle point is 0.012
    // higher to bend it slightly.
    face.Layer(4).Line({brow - outward, brow + Vec2(0, 0.012f), brow + outward}, hasLashes ? 0.03f : 0.044f,
                       Ink);

    DrawEyes(face, expression.eyes);
    DrawMouth(face, expression.mouth);
    return face.Build();
}

Vec3 OnFace(Vec2 point) {
    // Solves the sphere for z, on the side towards +z. Beyond the rim the term under the root
    // would be negative, so it is held at 0 and the point stays in the plane of the centre.
    return {point, std::sqrt(std::max(Build::HeadRadius * Build::HeadRadius - glm::dot(point, point), 0.0f))};
}

}  // namespace Content::Figures
