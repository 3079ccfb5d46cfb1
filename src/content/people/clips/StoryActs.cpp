/*
 * Builds the clips that scenes of the story call for, such as yelling, refusing, giving a present,
 * proposing and a zombie's bite. StoryActs hands them out under the names that trigger them.
 * Moving acts are keyed between a few poses, while Disbelief, KneelDown and ZombieIdle hold one
 * pose through Held and live by their waves.
 */
#include "content/people/clips/Clips.h"
#include "content/people/clips/Poses.h"

namespace Content::Figures::Clips {
namespace {

using namespace Poses;
using enum Engine::Ease;

Clip Yelling() {
    const Pose inhale = Hands(0.7f, 1.3f, 0.1f) + Lean(-12) + Squash(-0.06f);
    const Pose yell = RightHand(0.62f, 1.98f, 0.5f) + LeftHand(0.68f, 1, -0.3f) + Lean(24) + Nod(-26);
    // The wave shakes only the raised right arm, as SwingArms gets 0 for the left. The shouting
    // face starts at 0.15, while the body goes from the inhale at 0.1 to the yell at 0.32.
    return {.length = 1.5f,
            .loops = true,
            .stance = RightLeg(18, 14, 6) + LeftLeg(-14, 0, 6),
            .keys = {{0.1f, inhale}, {0.32f, yell, OutBack}, {1.25f, yell}},
            .waves = {{0.25f, SwingArms(0, 12) + Nod(3)}},
            .events = {{0, "Furious"}, {0.15f, "Shouting"}, {1.3f, "Furious"}}};
}

Clip No() {
    const Pose left = RightHand(0.5f, 1.68f, 0.52f) + Nod(0, -22);
    const Pose right = RightHand(0.88f, 1.72f, 0.34f) + Nod(0, 22);
    // The raised hand wags outwards, from 0.5 to 0.88, as the head turns right, so both go the
    // same way.
    return {.length = 0.7f,
            .loops = true,
            .stance = LeftHandOnHip() + Legs(0, 0, 9) + Lean(-3) + Nod(-4),
            .keys = {{0, left}, {0.35f, right}},
            .events = {{0, "Stern"}}};
}

/// The present appears half a second in, and stays for three.
Clip Give() {
    const Pose fetch =
        RightHand(0.5f, 0.95f, -0.38f) + LeftHand(0.6f, 0.9f, 0.1f) + Lean(-4, 24) + Nod(-6, -12);
    const Pose offer =
        Holding() + LeftHand(0.85f, 1.15f, -0.15f) + Lean(6, -12) + Nod(-14, 10, 9) + LeftLeg(-18, 34);
    // The right hand is behind the back at 0.25 and at the holding point at 0.55, so the present
    // appears at 0.5, just before the hand arrives. Ending in `Holding` is what keeps it upright.
    // The length is that 0.5 plus the three seconds it stays.
    return {.length = 3.5f,
            .keys = {{0, HandsDown()}, {0.25f, fetch}, {0.55f, offer, OutBack}},
            .waves = {{1, Squash(0.02f) + Nod(0, 0, 4)}},
            .events = {{0, "Friendly"}, {0.5f, "Joyful"}}};
}

Clip Disbelief() {
    return Held("Shocked", Hands(0.55f, 1.98f, 0.14f) + Crouch(16) + Lean(-5) + Nod(-4) + Legs(0, 0, 7),
                {{1.1f, Lean(0, 24, 5)}, {0.55f, Squash(0.03f)}});
}

/// A proposal.
Clip KneelDown() {
    // The right thigh hangs almost straight and its shin lies 92 + 4 = 96 degrees from hanging,
    // about level behind the knee. The left shin stands nearly upright, at 80 - 78 = 2 degrees.
    const Pose knee = RightLeg(-4, 92) + LeftLeg(78, 80, 6) + Lift(-0.25f);
    return Held("Smitten", knee + RightHand(0.25f, 1.5f, 0.7f) + LeftHand(0.08f, 1.25f, 0.42f) + Nod(-18),
                {{2, Lean(3) + SwingArms(0, 5) + Nod(0, 0, 5)}});
}

Clip ZombieIdle() {
    return Held("Undead",
                RightHand(0.45f, 1.62f, 0.74f) + LeftHand(0.5f, 1.3f, 0.72f) + Crouch(14) + Legs(0, 0, -5) +
                    Lean(14, 0, 8) + Nod(-16, 0, 18),
                {{2.6f, Lean(0, 10, 9) + SwingArms(12, 6)}, {1.3f, Nod(5, 0, 6)}});
}

Clip ZombieBite() {
    const Pose rear = Hands(0.8f, 1.95f, 0.35f) + Lean(-16) + Squash(-0.06f);
    const Pose chomp = Hands(0.55f, 1.85f, 0.6f) + Shift(0, 0, 0.22f) + Tilt(10) + Lean(20) +
                       Nod(-24, 0, 16) + RightLeg(30, 20);
    // The biting face comes on at 0.24, in the middle of the lunge from 0.15 to 0.3, and "Undead"
    // takes over again when the loop starts anew.
    return {.length = 0.5f,
            .loops = true,
            .keys = {{0.15f, rear}, {0.3f, chomp, OutBack}, {0.42f, chomp}},
            .events = {{0, "Undead"}, {0.24f, "Biting"}}};
}

}  // namespace

std::vector<AnimatorState> StoryActs() {
    return {{"Yelling", Yelling()},
            {"No", No()},
            {"Give", Give()},
            {"Disbelief", Disbelief()},
            {"KneelDown", KneelDown()},
            {"ZombieIdle", ZombieIdle()},
            {"ZombieBite", ZombieBite()}};
}

}  // namespace Content::Figures::Clips
