/*
 * Turns a set of gait numbers into a looping walk or run. A feeling goes through GaitOf to Stride
 * for a walking clip, while the three named states hand Stride numbers of their own. Stride holds
 * one bearing and moves it by waves alone, so these clips share a footfall pattern and differ only
 * in their Gait.
 */
#include "content/people/clips/Clips.h"
#include "content/people/clips/Poses.h"

namespace Content::Figures::Clips {
namespace {

using namespace Poses;

// Filled by position, so a field added anywhere but at the end shifts the lists below. Sad, for
// one, gives arm swing 6, bounce 0.02, waddle 5, stride 30 and knee 18, and keeps the period of
// 0.62.
struct Gait {
    const char* expression;
    Pose bearing;
    float armSwing = 0;
    float bounce = 0.04f;
    float waddle = 3;
    float stride = 36;
    float knee = 28;
    float period = 0.62f;  ///< Of two steps.
};

Clip Stride(const Gait& gait) {
    const float period = gait.period;
    // The left arm goes forward with the right leg, hence the opposite signs.
    const Pose step =
        RightLeg(gait.stride, 0) + LeftLeg(-gait.stride, 0) + SwingArms(gait.armSwing, -gait.armSwing);
    const Pose pass = RightLeg(0, gait.knee) + LeftLeg(0, -gait.knee) + Tilt(0, 0, gait.waddle);
    // `pass` moves each knee by `knee` either way around a stance already bent by `knee`, so 28
    // gives 0 to 56 and no knee bends backwards. The 0.04 taken off the lift keeps the low point
    // of the bounce in place: with 0.09 it is 0.05 - 0.09 = -0.04. The bounce has half the period,
    // one for each step.
    return {.length = period,
            .loops = true,
            .stance = gait.bearing + Legs(gait.knee / 3, gait.knee) + Lift(gait.bounce - 0.04f),
            .waves = {{period, step + Lean(0, 6) + Nod(0, -5)},
                      {period, pass, 0.25f},
                      {period / 2, Lift(gait.bounce) + Squash(-0.02f), 0.25f},
                      {period / 2, Nod(2.5f)}},
            .events = {{0, gait.expression}, {period * 0.25f, Footstep}, {period * 0.75f, Footstep}}};
}

Gait GaitOf(Orvane::ArrowType feeling) {
    using enum Orvane::ArrowType;
    const Pose clasped = Hands(0.1f, 1.32f, 0.5f);
    switch (feeling) {
        case Default: break;
        case Love: return {"Smitten", Hands(0.72f, 1.7f, 0.55f) + Lean(6) + Nod(-14), 6, 0.09f, 6};
        case Sad: return {"Sorrowful", Hands(0.5f, 0.8f, 0.3f) + Lean(20) + Nod(-10), 6, 0.02f, 5, 30, 18};
        case Angry:
            return {"Furious", Hands(0.72f, 1.05f, 0.22f) + Lean(17) + Nod(-19), 42, 0.06f, 6, 44, 38};
        case Vomit:
            return {"Queasy",
                    RightHand(0.16f, 1.55f, 0.52f) + LeftHand(0.14f, 1, 0.42f) + Lean(14) + Nod(-14), 0,
                    0.03f, 10};
        case Clown: return {"Silly", Hands(1, 1.4f, 0.1f) + Legs(0, 0, 16) + Nod(-8), 30, 0.08f, 12};
        case Cool: return {"Smug", Hands(0.62f, 1.02f, 0.28f) + Lean(-11) + Nod(2), 40, 0.06f, 7};
        case Devil: return {"Wicked", clasped + Lean(22) + Nod(-22), 6, 0.05f, 3, 44, 44};
        case Scary: return {"Trembling", Hands(0.2f, 1.5f, 0.47f) + Squash(0.08f) + Nod(-10), 3};
        case Happy: return {"Joyful", Hands(0.85f, 1.05f, 0.1f) + Nod(-11), 50, 0.13f, 6, 42, 40};
        case Angel:
            return {"Serene", Hands(0.95f, 1.25f, 0.1f) + Lift(0.2f) + Lean(7) + Nod(-14), 8, 0.05f, 2, 20};
        case Hungry: return {"Starving", Holding() + LeftHand(0.14f, 1, 0.42f) + Nod(-8)};
    }
    return {"Calm", HandsDown() + Nod(-7), 26, 0.03f, 3, 29, 22, 0.84f};
}

}  // namespace

Clip Walking(Orvane::ArrowType feeling) {
    return Stride(GaitOf(feeling));
}

std::vector<AnimatorState> Gaits() {
    const Pose lurch =
        RightHand(0.42f, 1.72f, 0.72f) + LeftHand(0.46f, 1.55f, 0.78f) + Lean(10) + Nod(-12, 0, 20);
    return {
        {"Run",
         Stride({"Shocked", Hands(0.56f, 1.1f, 0.26f) + Tilt(14) + Nod(-18), 55, 0.09f, 2, 54, 48, 0.46f})},
        {"GoofyRun",
         Stride({"Terrified", HandsUp() + Tilt(-13) + Legs(18, 0, 12), 34, 0.1f, 9, 58, 48, 0.36f})},
        {"ZombieWalk", Stride({"Undead", lurch, 6, 0.03f, 11, 32, 8, 0.8f})},
    };
}

}  // namespace Content::Figures::Clips
