/*
 * Builds the clips for kissing, fighting, throwing, falling and similar acts, and hands them out
 * as named states. Most builders name a few whole-body poses and list them as timed keys, with
 * waves on top for small motion and events for faces and sounds. Poses add up on a joint, so an
 * arm is placed in the stance or in the keys, and SwingArms supplies any extra movement. Throw and
 * Dodge are timed against each other, and FallingDown ends in the pose that Dazed holds.
 */
#include "content/people/clips/Clips.h"
#include "content/people/clips/Poses.h"

namespace Content::Figures::Clips {
namespace {

using namespace Poses;
using enum Engine::Ease;

Clip Kiss() {
    // The left leg is kicked up behind, with the thigh 20 degrees back and the knee at 85; the
    // first wave takes that knee between 67 and 103.
    const Pose pose =
        Shift(0, 0.02f, 0.08f) + Tilt(10) + Lean(7) + Nod(-20, 0, 13) + RightLeg(10, 0) + LeftLeg(-20, 85);
    return Held("Kissing", pose + Hands(0.72f, 0.95f, -0.3f),
                {{1.1f, Lean(3) + LeftLeg(0, 18) + SwingArms(9, 9)}, {2.2f, Nod(0, 0, 5)}});
}

Clip Fight() {
    const Pose guard = Hands(0.36f, 1.42f, 0.45f) + Crouch(22) + Lean(8) + Nod(-10);
    const Pose right = RightHand(0.45f, 1.68f, 0.85f) + LeftHand(0.5f, 1.3f, 0.2f) + Lean(18, -30) +
                       Nod(-16, 24) + Shift(0, 0, 0.15f);
    const Pose left = LeftHand(0.45f, 1.68f, 0.85f) + RightHand(0.5f, 1.3f, 0.2f) + Lean(18, 30) +
                      Nod(-16, -24) + Shift(0, 0, 0.15f);
    const Pose kick = Hands(0.9f, 1.55f, 0) + Tilt(-24) + Nod(12) + RightLeg(82, 0) + LeftLeg(-20, 30) +
                      Shift(0, 0.26f, 0.2f);
    // Each blow sounds just before its key: 0.12 for 0.16, 0.42 for 0.46 and 0.85 for 0.9.
    // `OutBack` shoots past its target and then settles, so the limb is there before the key's own
    // time.
    return {.length = 1.4f,
            .loops = true,
            .stance = Legs(0, 0, 8),
            .keys = {{0, guard},
                     {0.16f, right, OutBack},
                     {0.3f, guard},
                     {0.46f, left, OutBack},
                     {0.7f, guard + Crouch(20)},
                     {0.9f, kick, OutBack},
                     {1.05f, kick}},
            .events = {{0, "Furious"}, {0.12f, Kick}, {0.42f, Kick}, {0.72f, "Shouting"}, {0.85f, Kick}}};
}

Clip Kneel() {
    const Pose plead = Hands(0.8f, 1.9f, 0.3f) + Lean(-14) + Nod(-16);
    const Pose pound = Hands(0.5f, 1.2f, 0.62f) + Lean(36) + Nod(-16);
    // The legs stay in the stance, so the keys move only the upper body between pounding and
    // pleading. `InQuad` lets the drop forward gather speed.
    return {.length = 2.2f,
            .loops = true,
            .stance = Kneeling(),
            .keys = {{0, pound}, {0.45f, plead, OutBack}, {1.3f, plead}, {1.6f, pound, InQuad}},
            .waves = {{0.28f, Squash(0.02f) + SwingArms(7, -7)}},
            .events = {{0, "Sobbing"}}};
}

Clip Spew() {
    const Pose heave = Hands(0.25f, 1.3f, 0.45f) + Lean(-20) + Nod(-12) + Squash(-0.08f);
    const Pose spew = Hands(0.8f, 1.05f, -0.35f) + Crouch(30) + Lean(32) + Nod(-34);
    // The slower wave is half the clip, 0.95 of 1.9, so the head sweeps to and fro twice in a
    // round. The queasy face returns at 1.6, just after the hold ends at 1.55.
    return {.length = 1.9f,
            .loops = true,
            .stance = Legs(0, 0, 12),
            .keys = {{0, heave}, {0.22f, spew, OutBack}, {1.55f, spew}},
            .waves = {{0.16f, Squash(0.02f)}, {0.95f, Nod(0, 12)}},
            .events = {{0, "Retching"}, {1.6f, "Queasy"}}};
}

Clip Throw() {
    const Pose windUp = RightHand(0.75f, 1.85f, -0.4f) + LeftHand(0.4f, 1.45f, 0.65f) + Lean(-16, 38) +
                        Nod(4, -34) + LeftLeg(60, 60);
    const Pose release = RightHand(0.6f, 1.85f, 0.65f) + LeftHand(0.7f, 1, -0.25f) + Tilt(12) +
                         Lean(14, -28) + Nod(-26, 24) + RightLeg(-30, 50) + LeftLeg(14, 0);
    // The cake leaves at 0.55, between the end of the held wind-up at 0.48 and the full release at
    // 0.66, while the arm is on its way forward. The last key eases off to four fifths of the
    // release.
    return {.length = 1.2f,
            .keys = {{0, HandsDown()},
                     {0.35f, windUp, OutBack},
                     {0.48f, windUp},
                     {0.66f, release, OutBack},
                     {1.2f, release * 0.8f}},
            .events = {{0, "Silly"}, {0.55f, ThrowCake}}};
}

/// Ducks too early, and is up again when the cake lands a second after the throw.
Clip Dodge() {
    const Pose duck = Hands(0.55f, 1.95f, 0.3f) + Crouch(62) + Squash(0.1f) + Nod(-12);
    const Pose taunt = Hands(0.62f, 1.95f, 0.1f) + Nod(-8);
    const Pose struck = Hands(0.95f, 1.7f, 0.3f) + Tilt(-26) + Nod(-14) + RightLeg(40, 10) + LeftLeg(-26, 0) +
                        Shift(0, 0, -0.22f);
    // With both clips started together, a cake thrown at 0.55 lands at 1.55. There the taunt ends
    // and the dizzy face comes on, and the body is thrown back by 1.72. If ThrowCake moves in
    // Throw, these times have to move with it.
    return {.length = 2.5f,
            .keys = {{0, HandsDown()},
                     {0.35f, duck + Lean(8, 0, 28), OutBack},
                     {0.8f, duck + Lean(8, 0, -28)},
                     {1.2f, taunt, OutBack},
                     {1.55f, taunt},
                     {1.72f, struck, OutBack},
                     {2.1f, struck},
                     {2.5f, HandsDown()}},
            .events = {{0, "Shocked"}, {1.05f, "Silly"}, {1.55f, "Dizzy"}}};
}

Clip BreakDance() {
    const Pose right = RightHand(0.1f, 1.25f, 0.5f) + LeftHand(1, 1.6f, 0) + RightLeg(55, 10, 18) +
                       Tilt(-6, -24) + Lift(0.08f);
    const Pose left = LeftHand(0.1f, 1.25f, 0.5f) + RightHand(1, 1.6f, 0) + LeftLeg(55, 10, 18) +
                      Tilt(-6, 24) + Lift(0.08f);
    const Pose dip = Hands(0.7f, 1, 0.1f) + Crouch(50) + Squash(0.08f);
    const Pose headstand = Hands(0.95f, 1.75f, 0) + Legs(0, 10, 52) + Tilt(0, 0, 180) + Lift(1.08f);
    // Three full turns, spread over the 1.5 seconds from 1.4 to 2.9, so two a second.
    const Pose turns = Tilt(0, 1080, 0);
    // Keeps the yaw of 1080 and carries the roll on from 180 to 360, so the figure does not unwind
    // its spin or flip back the way it came. Both are whole turns, so this looks the same as `dip`
    // and the loop starts over without a visible jump.
    const Pose landed = dip + turns + Tilt(0, 0, 360);
    return {.length = 3.4f,
            .loops = true,
            .keys = {{0, dip},
                     {0.25f, right, OutBack},
                     {0.5f, dip},
                     {0.75f, left, OutBack},
                     {1.05f, dip},
                     {1.4f, headstand, OutQuad},
                     {2.9f, headstand + turns},
                     {3.3f, landed, InQuad},
                     {3.4f, landed}},
            .events = {{0, "Smug"}, {1.2f, "Joyful"}}};
}

Clip Spell() {
    const Pose gather = Hands(0.3f, 1.15f, 0.62f) + Crouch(34) + Lean(20) + Nod(-20);
    const Pose summon =
        Hands(0.8f, 2, 0.4f) + Lift(0.3f) + Legs(-8, 24, 12) + Lean(-14) + Nod(-8) + Squash(-0.06f);
    // The waves of 0.6 and 1.2 go into 2.4 four times and twice, so they are back at their start
    // when the clip is.
    return {.length = 2.4f,
            .loops = true,
            .keys = {{0.3f, gather}, {1, summon, OutBack}, {2, summon}},
            .waves = {{0.6f, SwingArms(16, -16)}, {1.2f, Lean(0, 0, 8)}},
            .events = {{0, "Wicked"}}};
}

// Both the last key of FallingDown and the stance of Dazed, so that the one runs into the other
// without a jerk.
Pose Sprawled() {
    return Hands(0.8f, 0.85f, -0.3f) + Lift(-0.5f) + Tilt(-24) + Legs(64, 0, 24) + Shift(0, 0, -0.35f) +
           Nod(10);
}

Clip FallingDown() {
    const Pose thrown = HandsUp() + Shift(0, 0.5f, -0.2f) + Tilt(-50) + Legs(45, 30, 20);
    const Pose flat = Hands(1.05f, 1.6f, 0) + Shift(0, -0.36f, -0.35f) + Tilt(-86) + Legs(50, 10, 22);
    // The thump at 0.42 meets the first touch of the ground: the usual `OutBounce` curve gets
    // there after 1/2.75 of the way from 0.22 to 0.75, which is about 0.41. The key at 1.2 then
    // drops the legs from 50 degrees to 50 - 42 = 8 while the body lies still.
    return {.length = 1.7f,
            .keys = {{0, HandsUp() + Squash(0.15f)},
                     {0.22f, thrown, OutQuad},
                     {0.75f, flat, OutBounce},
                     {1.2f, flat + Legs(-42, 0), OutBounce},
                     {1.7f, Sprawled(), OutBack}},
            .events = {{0, "Terrified"}, {0.42f, Kick}, {0.42f, "Dizzy"}}};
}

Clip Excited() {
    const Pose coil = Hands(0.3f, 1.35f, 0.45f) + Crouch(46) + Squash(0.12f);
    const Pose star = Hands(0.95f, 1.9f, 0.1f) + Legs(0, 0, 44) + Lift(0.6f) + Squash(-0.08f);
    // `OutQuad` slows the leap towards its top and `InQuad` speeds up the fall, as in a real jump.
    // The last key names only the arms, so the legs close and the lift returns to 0. The wave
    // takes 1.44 seconds, two jumps long, so one jump covers half of it.
    return {.length = 0.72f,
            .loops = true,
            .stance = Nod(-12),
            .keys = {{0.1f, coil, OutQuad}, {0.42f, star, OutQuad}, {0.72f, Hands(0.7f, 1.7f, 0.3f), InQuad}},
            .waves = {{1.44f, Tilt(0, 18)}},
            .events = {{0, "Laughing"}}};
}

Clip Hold() {
    // The right arm is carrying something, so SwingArms moves the left by 9 and the right by 0.
    return Held("Starving", Holding() + LeftHand(0.12f, 1.02f, 0.42f) + Nod(-6, 12) + Legs(0, 0, 5),
                {{0.5f, SwingArms(9, 0) + Lift(0.015f)}, {1.5f, Nod(0, 0, 9)}});
}

}  // namespace

std::vector<AnimatorState> PairActs() {
    // The trigger "Vomit" plays Spew; the Vomit in Standing.cpp is the way a figure with that
    // feeling stands.
    return {{"Kiss", Kiss()},
            {"Fight", Fight()},
            {"Kneel", Kneel()},
            {"Vomit", Spew()},
            {"Throw", Throw()},
            {"Dodge", Dodge()},
            {"BreakDance", BreakDance()},
            {"Spell", Spell()},
            {"FallingDown", FallingDown()},
            {"Excited", Excited()},
            {"Hold", Hold()}};
}

Clip Dazed() {
    // The roll and the pitch of the head share a period but lie a quarter apart, which makes the
    // head circle instead of rocking to and fro.
    return Held("Dizzy", Sprawled(), {{1.1f, Nod(0, 0, 14) + Lean(0, 0, 5)}, {1.1f, Nod(10), 0.25f}});
}

}  // namespace Content::Figures::Clips
