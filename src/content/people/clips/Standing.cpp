/*
 * Builds the clip that a figure loops while it stands, one for each feeling. Standing looks up the
 * builder in a table and calls only that one. Love and Angel are steady poses and go through Held,
 * which the pair and story acts use too; the others key a few whole poses and lay waves over them.
 * Poses add up, so each arm is placed either in the stance or in the keys, and Cool and Hungry
 * split their two arms between these.
 */
#include "content/people/clips/Clips.h"
#include "content/people/clips/Poses.h"

namespace Content::Figures::Clips {
namespace {

using namespace Poses;
using enum Engine::Ease;

Clip Idle() {
    const Pose ahead = Nod(-7);
    const Pose left = Nod(-9, -24, -4);
    const Pose right = Nod(-6, 20, 5);
    // A blink is a pair of events: without the "Calm" 0.12 seconds later, the blinking face would
    // stay on. The blinks come as the head starts to turn, at 1.6 and just before 5. The waves of
    // 2.4 and 3.6 go into 7.2 three times and twice, so they close with the loop.
    return {
        .length = 7.2f,
        .loops = true,
        .stance = HandsDown() + Legs(0, 0, 3),
        .keys = {{1.6f, ahead},
                 {2, left, OutBack},
                 {3, left},
                 {3.4f, ahead},
                 {5, ahead},
                 {5.4f, right, OutBack},
                 {6.3f, right},
                 {6.8f, ahead}},
        .waves = {{2.4f, Squash(0.016f) + SwingArms(4, 4)}, {3.6f, Lean(0, 3, 2.5f) + Nod(0, 0, -3)}},
        .events = {{0, "Calm"}, {1.6f, "Blinking"}, {1.72f, "Calm"}, {4.9f, "Blinking"}, {5.02f, "Calm"}}};
}

Clip Love() {
    // The right thigh goes back by 22 degrees with the knee at 75, so the figure stands on its
    // left leg. The squash has half the period of the sway and comes twice in it.
    return Held("Smitten", Hands(0.1f, 1.36f, 0.5f) + Nod(-10) + RightLeg(-22, 75) + Tilt(4),
                {{1.7f, Tilt(0, 14, 5) + Lean(0, 0, 9) + Nod(0, 0, 13)}, {0.85f, Squash(0.03f)}});
}

Clip Sad() {
    const Pose slump = Lean(17) + Nod(-8) + Crouch(20) + Squash(0.04f);
    const Pose gasp = Lean(2) + Nod(-16) + Crouch(6) + Squash(-0.03f);
    const Pose bawl = Lean(-9) + Nod(-22) + Crouch(14);
    // The hands stay at the face, so they are in the stance and the keys move only the body. Two
    // quick gasps, at 0.2 and 0.7, lead up to the long bawl held from 1.3 to 2.2, and the sobbing
    // face comes on at 1.1, while the body is on its way there.
    return {.length = 2.6f,
            .loops = true,
            .stance = Hands(0.5f, 1.88f, 0.26f),
            .keys = {{0, slump},
                     {0.2f, gasp, OutQuad},
                     {0.5f, slump},
                     {0.7f, gasp, OutQuad},
                     {1, slump},
                     {1.3f, bawl, OutBack},
                     {2.2f, bawl}},
            .waves = {{0.26f, SwingArms(5, -5) + Squash(0.012f)}, {0.87f, Nod(0, 11)}},
            .events = {{0, "Sorrowful"}, {1.1f, "Sobbing"}}};
}

Clip Angry() {
    const Pose fists = Hands(0.72f, 0.98f, 0.2f) + Lean(15) + Nod(-17) + Squash(0.08f);
    const Pose right = RightHand(0.78f, 1.85f, 0.25f) + LeftHand(0.7f, 1.2f, 0.25f) + LeftLeg(70, 75, 14) +
                       Tilt(0, 0, -8) + Nod(-8);
    const Pose left = LeftHand(0.78f, 1.85f, 0.25f) + RightHand(0.7f, 1.2f, 0.25f) + RightLeg(70, 75, 14) +
                      Tilt(0, 0, 8) + Nod(-8);
    // The second half repeats the first in mirror image 0.65 seconds later: 0.25 becomes 0.9 and
    // 0.38 becomes 1.03. A footstep sounds when a raised leg is back down, at the `fists` keys of
    // 0.38 and 1.03, so these events move with their keys.
    return {.length = 1.3f,
            .loops = true,
            .stance = Legs(0, 0, 9),
            .keys = {{0, fists},
                     {0.25f, right, OutQuad},
                     {0.38f, fists, InQuad},
                     {0.65f, fists},
                     {0.9f, left, OutQuad},
                     {1.03f, fists, InQuad}},
            .waves = {{0.11f, Nod(0, 2.5f)}},
            .events = {{0, "Furious"}, {0.38f, Footstep}, {0.7f, "Shouting"}, {1.03f, Footstep}}};
}

Clip Vomit() {
    const Pose queasy =
        RightHand(0.16f, 1.55f, 0.52f) + LeftHand(0.14f, 1.0f, 0.42f) + Crouch(16) + Lean(8) + Nod(-10);
    const Pose heave = Hands(0.2f, 1.1f, 0.42f) + Lean(-14) + Nod(-14) + Squash(-0.07f);
    const Pose hurl = Hands(0.3f, 0.95f, 0.38f) + Crouch(34) + Lean(40) + Nod(-30) + Squash(0.04f);
    // The retching face comes on at 0.75, between the heave at 0.7 and the hurl at 0.92, and stays
    // a little longer than the hurl, which is held until 1.9.
    return {.length = 2.4f,
            .loops = true,
            .keys = {{0, queasy}, {0.45f, queasy}, {0.7f, heave}, {0.92f, hurl, OutBack}, {1.9f, hurl}},
            .waves = {{1.2f, Lean(0, 0, 7) + Nod(0, 0, 7)}, {0.3f, Squash(0.015f)}},
            .events = {{0, "Queasy"}, {0.75f, "Retching"}, {2.05f, "Queasy"}}};
}

Clip Clown() {
    const Pose right = Tilt(0, 12, -15) + Nod(-6, 0, -10) + LeftLeg(20, 10, 55) + RightLeg(0, 0, 14) +
                       LeftHand(0.85f, 1.95f, 0.1f) + RightHand(1.0f, 1.15f, 0.1f);
    const Pose left = Tilt(0, -12, 15) + Nod(-6, 0, 10) + RightLeg(20, 10, 55) + LeftLeg(0, 0, 14) +
                      RightHand(0.85f, 1.95f, 0.1f) + LeftHand(1.0f, 1.15f, 0.1f);
    // The stance lifts by 0.11 and the wave by 0.11 either way, so the hop runs from 0 to 0.22 and
    // does not sink into the ground. Its period of 0.45 gives one hop to each side. No key stands
    // at 0.9: the swing back to `right` takes the time after the last key.
    return {.length = 0.9f,
            .loops = true,
            .stance = Lift(0.11f),
            .keys = {{0, right, OutBack}, {0.45f, left, OutBack}},
            .waves = {{0.45f, Lift(0.11f) + Squash(-0.06f), -0.2f}},
            .events = {{0, "Silly"}}};
}

Clip Cool() {
    const Pose up = RightHand(0.85f, 2.0f, 0.2f) + Shift(-0.1f, 0, 0) + Tilt(0, 10, -9) + Lean(-4, 0, 17) +
                    Legs(0, 0, 13);
    const Pose down = RightHand(0.0f, 1.0f, 0.52f) + Shift(0.1f, 0, 0) + Tilt(0, -14, 8) + Lean(5, 0, -10) +
                      Crouch(22) + Legs(0, 0, 13);
    // The left hand rests in the stance while the right one is keyed between high outside and low
    // at the middle. The nod has a period of 0.5, so it beats twice in a round.
    return {.length = 1,
            .loops = true,
            .stance = LeftHandOnHip() + Nod(-9),
            .keys = {{0.05f, down}, {0.3f, up, OutBack}, {0.55f, up}, {0.8f, down, OutBack}},
            .waves = {{0.5f, Nod(7) + Squash(0.025f)}},
            .events = {{0, "Smug"}}};
}

Clip Devil() {
    const Pose scheme = Hands(0.1f, 1.28f, 0.52f) + Crouch(26) + Lean(20) + Nod(-19);
    const Pose cackle = Hands(0.82f, 1.78f, 0.35f) + Lean(-16) + Nod(-10) + Squash(-0.05f);
    // The arms swing against each other. With the hands only 0.1 from the middle in `scheme`, this
    // rubs them together; in `cackle`, with the arms wide, it shakes them.
    return {.length = 2.8f,
            .loops = true,
            .stance = Legs(0, 0, 11),
            .keys = {{0, scheme}, {1.1f, scheme}, {1.4f, cackle, OutBack}, {2.45f, cackle}},
            .waves = {{0.24f, SwingArms(7, -7) + Squash(0.018f)}, {1.4f, Nod(0, 10, 4)}},
            .events = {{0, "Wicked"}}};
}

Clip Scary() {
    const Pose cower = Hands(0.2f, 1.5f, 0.47f) + Crouch(48) + Legs(0, 0, -7) + Lean(12) + Squash(0.07f);
    const Pose start = Hands(0.8f, 1.95f, 0.2f) + Lift(0.4f) + Legs(15, 40, 22) + Squash(-0.12f);
    // A start, then a look to the right until 1.6 and to the left until 2.6. The looks add a yaw
    // to `cower`, so only the head moves between them. The wave of 0.1 seconds is the shiver, and
    // it runs through the whole clip.
    return {.length = 3,
            .loops = true,
            .stance = Nod(-14),
            .keys = {{0, cower},
                     {0.18f, start, OutQuad},
                     {0.45f, cower, InQuad},
                     {1, cower + Nod(0, 32), OutBack},
                     {1.6f, cower + Nod(0, 32)},
                     {1.85f, cower + Nod(0, -32), OutBack},
                     {2.6f, cower + Nod(0, -32)}},
            .waves = {{0.1f, Shift(0.018f, 0, 0) + Legs(0, 0, 4) + Nod(0, 0, 1.5f)}},
            .events = {{0, "Terrified"}, {0.6f, "Trembling"}}};
}

Clip Happy() {
    const Pose dip = Hands(0.8f, 1.2f, 0.2f) + Crouch(32) + Squash(0.08f);
    const Pose hop = HandsUp() + Lift(0.34f) + Legs(-12, 55, 10) + Squash(-0.06f);
    // The last key names only the arms, so the legs and the lift of the hop go back to the stance
    // while `InQuad` speeds up the fall. The wave of 1.6 seconds is two hops long.
    return {.length = 0.8f,
            .loops = true,
            .stance = Nod(-11),
            .keys = {{0, dip, OutQuad}, {0.36f, hop, OutQuad}, {0.66f, Hands(0.95f, 1.7f, 0.1f), InQuad}},
            .waves = {{1.6f, Tilt(0, 12, 7) + Nod(0, 0, 8)}},
            .events = {{0, "Joyful"}}};
}

Clip Angel() {
    // The figure floats: a lift of 0.36 with a wave of 0.12 keeps it between 0.24 and 0.48. The
    // legs and arms follow a quarter of a period apart from the rise, so they trail it instead of
    // moving in step.
    return Held("Serene",
                Hands(0.95f, 1.22f, 0.28f) + Lift(0.36f) + RightLeg(-6, 28) + LeftLeg(16, 62) + Nod(-9, 0, 8),
                {{2.2f, Lift(0.12f)}, {2.2f, Legs(7, 0) + SwingArms(10, 10), 0.25f}, {4.4f, Tilt(0, 10, 3)}});
}

Clip Hungry() {
    const Pose rub = LeftHand(0.04f, 1.08f, 0.42f);
    // The left hand rubs between two points, down and outwards and back again, in 0.7 seconds. The
    // right arm and the bent legs stay in the stance, out of the keys.
    return {.length = 0.7f,
            .loops = true,
            .stance = RightHand(0.6f, 1.65f, 0.6f) + Lean(-13) + Nod(-2) + Crouch(22) + Legs(0, 0, 8),
            .keys = {{0, rub}, {0.35f, LeftHand(0.26f, 0.92f, 0.36f)}},
            .waves = {{1.4f, Lean(0, 10, 5) + Nod(0, 8, 5)}, {0.7f, Squash(0.03f)}},
            .events = {{0, "Starving"}}};
}

}  // namespace

Clip Held(const char* expression, Pose stance, std::vector<Engine::Wave> waves) {
    // Sets no length and no keys: the pose is all stance, and the face is set once at the start.
    return {
        .loops = true, .stance = std::move(stance), .waves = std::move(waves), .events = {{0, expression}}};
}

Clip Standing(Orvane::ArrowType feeling) {
    // Indexed by the feeling, so the order has to be that of ArrowType; two entries swapped would
    // give two feelings each other's stance. The table holds functions, not clips, so nothing is
    // built before it is asked for.
    constexpr Orvane::PerFeeling<Clip (*)()> Makers{
        {Idle, Love, Sad, Angry, Vomit, Clown, Cool, Devil, Scary, Happy, Angel, Hungry}};
    return Makers[feeling]();
}

}  // namespace Content::Figures::Clips
