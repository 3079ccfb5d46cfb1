/*
 * Defines what onlookers do, as a list of named clips for the person's controller. Most acts are a
 * single held pose with waves laid over it, given to Held; Cheer, Laugh and Chill move between key
 * poses and so spell out the whole clip. The waves of an act usually run at different speeds, so
 * that a simple pose does not look mechanical. Hand positions count outwards from the body's
 * middle on both sides, which is why mirrored poses reuse the same numbers.
 */
#include "content/people/clips/Clips.h"
#include "content/people/clips/Poses.h"

namespace Content::Figures::Clips {
namespace {

using namespace Poses;
using enum Engine::Ease;

Clip Console() {
    return Held(
        "Kind",
        RightHand(0.45f, 1.68f, 0.72f) + LeftHand(0.08f, 1.25f, 0.42f) + Lean(12, -10) + Nod(-14, 8, 14),
        {{0.55f, SwingArms(0, 13)}, {1.65f, Nod(5)}});
}

Clip Cheer() {
    const Pose right = RightHand(0.72f, 2.1f, 0.25f) + LeftHand(0.62f, 1.35f, 0.3f) + Lean(0, 0, 9);
    // The mirror image of `right`: the hands swap their numbers and the lean changes sign.
    const Pose left = LeftHand(0.72f, 2.1f, 0.25f) + RightHand(0.62f, 1.35f, 0.3f) + Lean(0, 0, -9);
    return {.length = 0.9f,
            .loops = true,
            .stance = Nod(-11) + Lift(0.06f) + Legs(0, 0, 8),
            .keys = {{0, left, OutBack}, {0.45f, right, OutBack}},
            .waves = {{0.45f, Lift(0.06f) + Squash(-0.04f)}},
            .events = {{0, "Friendly"}}};
}

Clip Laugh() {
    const Pose back = Lean(-20) + Nod(-10) + RightLeg(28, 30);
    const Pose doubled = Lean(26) + Nod(-20) + Crouch(26);
    return {.length = 2.2f,
            .loops = true,
            .stance = Hands(0.24f, 1.02f, 0.38f),
            .keys = {{0.3f, back, OutBack}, {1.1f, back}, {1.45f, doubled, OutBack}, {2.1f, doubled}},
            .waves = {{0.2f, Squash(0.028f) + Nod(3)}},
            .events = {{0, "Laughing"}}};
}

/// Claps to the beat.
Clip Chill() {
    // The hands are nearly together at 0.12 and wide apart at 0.38, which makes one clap per loop
    // of 0.5 seconds. The nod takes just as long, while the sway takes a full second and so spans
    // two claps.
    return {
        .length = 0.5f,
        .loops = true,
        .stance = Nod(-8) + Crouch(14) + Legs(0, 0, 8),
        .keys = {{0.12f, Hands(0.11f, 1.35f, 0.58f), InQuad}, {0.38f, Hands(0.68f, 1.45f, 0.45f), OutQuad}},
        .waves = {{0.5f, Nod(7) + Squash(0.035f)}, {1, Tilt(0, 8, 5) + Lean(0, 0, -9)}},
        .events = {{0, "Joyful"}}};
}

Clip Praying() {
    return Held("Serene", Kneeling() + Hands(0.09f, 1.4f, 0.52f) + Nod(-10), {{2.6f, Lean(8) + Nod(4)}});
}

Clip Scare() {
    const Pose recoil = RightHand(0.5f, 1.7f, 0.55f) + LeftHand(0.62f, 1.4f, 0.55f) + Tilt(-13) + Lean(-10) +
                        LeftLeg(62, 80) + RightLeg(-13, 0);
    // The very short wave is a tremble: 0.016 sideways every 0.11 seconds, over a slower turning
    // of the head.
    return Held("Terrified", recoil + Shift(0, 0, -0.12f) + Nod(8),
                {{0.11f, Shift(0.016f, 0, 0) + SwingArms(4, -4)}, {1.3f, Nod(0, 14)}});
}

/// Moved to tears by a kiss.
Clip Crying() {
    // One hand is raised to 1.8, within the height of the face, while the other stays low across
    // the chest.
    return Held("Touched", RightHand(0.4f, 1.8f, 0.36f) + LeftHand(0.06f, 1.25f, 0.42f) + Nod(-9, 0, -11),
                {{0.6f, SwingArms(0, 7) + Squash(0.02f)}, {2.4f, Lean(0, 8, 5)}});
}

Clip Pointing() {
    // The chuckle runs at 0.22 seconds, four times for each swing of the arms at 0.88, so the two
    // meet again on every swing.
    return Held("Laughing",
                RightHand(0.55f, 1.6f, 0.78f) + LeftHand(0.16f, 1.02f, 0.4f) + Lean(-11, -14) + Nod(-2, 12) +
                    Legs(0, 0, 8),
                {{0.22f, Squash(0.028f) + Nod(3)}, {0.88f, SwingArms(0, 8) + Lean(4)}});
}

Clip Disgust() {
    // The body and head turn away while the right hand is held out; the hand waves twice for each
    // shake of the head.
    return Held("Disgusted",
                RightHand(0.62f, 1.55f, 0.68f) + LeftHand(0.3f, 1.5f, 0.45f) + Lean(-15, -12, 8) +
                    Nod(2, -24) + RightLeg(24, 8),
                {{0.34f, SwingArms(0, 13)}, {0.68f, Nod(0, 9)}});
}

Clip Belly() {
    // Periods of 0.6, 1.2 and 0.15 seconds all fit into 1.2, after which the whole writhing
    // repeats.
    return Held(
        "Grumbling", Hands(0.17f, 1, 0.42f) + Crouch(26) + Lean(11) + Nod(-8),
        {{0.6f, SwingArms(11, -11)}, {1.2f, Tilt(0, 0, 6) + Lean(0, 0, -11)}, {0.15f, Squash(0.012f)}});
}

}  // namespace

// The names double as state names and triggers in the person's controller, so each must be unique
// there and match what the game sets.
std::vector<AnimatorState> BystanderActs() {
    return {{"Console", Console()}, {"Cheer", Cheer()}, {"Laugh", Laugh()},   {"Chill", Chill()},
            {"Praying", Praying()}, {"Scare", Scare()}, {"Crying", Crying()}, {"Pointing", Pointing()},
            {"Disgust", Disgust()}, {"Belly", Belly()}};
}

}  // namespace Content::Figures::Clips
