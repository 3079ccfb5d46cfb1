/*
 * Defines the bow's animation as clips over named joints and a state machine that moves between
 * them. Stretch draws the string and Shoot releases it; Shoot then runs by itself into Reload and
 * on to Idle. Timing matters beyond looks, since the release clip raises the events that AddBow
 * connects to the bow's own methods.
 */
#include "content/weapons/BowController.h"

#include "engine/core/AssetCache.h"

namespace Content::Weapons {
namespace {

using namespace Engine;

constexpr float FullDraw = 0.2f;
constexpr float SecondsToLeave = 0.06f;
constexpr float SecondsToRenock = 0.34f;

// A negative distance puts the nock in front of its resting place, which the release uses for the
// string's rebound.
Pose Pulled(float distance) {
    return Move("Nock", 0, 0, -distance);
}

Pose Drawn() {
    return Pulled(FullDraw) + Move("Body", 0, 0, 0.05f) + Turn("Body", 0, 0, 7);
}

Clip Idle() {
    constexpr float Breath = 3.2f;
    // The clip lasts exactly one wave, so it loops without a jump. The tilt is offset by a quarter
    // of a cycle, 0.8 seconds, from the sideways drift.
    return {.length = Breath,
            .loops = true,
            .waves = {{Breath, Move("Body", 0.005f, 0, 0)}, {Breath, Turn("Body", 0, 0, 1.2f), 0.25f}}};
}

Clip Draw() {
    // OutBack pulls slightly past the full 0.2 and settles back, with a tiny tremble on top.
    return {.length = 0.25f,
            .keys = {{0, {}}, {0.25f, Drawn(), Ease::OutBack}},
            .waves = {{0.13f, Pulled(0.0015f)}}};
}

Clip Release() {
    const Pose kick = Move("Body", 0, 0, 0.09f) + Turn("Body", 0, 5, -5);
    // It starts from the full draw, so it matches the end of Stretch. The string is back at rest
    // at 0.06, just when "Shoot" is raised, then swings 0.07, 0.05, 0.03 and 0.015 to alternate
    // sides as it dies down. "PlayerCanShoot" falls on the very end of the clip.
    return {.length = SecondsToRenock,
            .keys = {{0, Drawn()},
                     {SecondsToLeave, Move("Body", 0, 0, 0.05f), Ease::InQuad},
                     {0.09f, Pulled(-0.07f) + kick, Ease::OutQuad},
                     {0.15f, Pulled(0.05f) + kick * 0.8f},
                     {0.21f, Pulled(-0.03f) + kick * 0.4f},
                     {0.27f, Pulled(0.015f)},
                     {SecondsToRenock, {}}},
            .events = {{SecondsToLeave, "Shoot"}, {SecondsToRenock, "PlayerCanShoot"}}};
}

Clip Reload() {
    return {.length = 0.2f,
            .keys = {{0, Stretch("ArrowSpawn", 0.05f, 0.05f, 0.05f)}, {0.2f, {}, Ease::OutBack}}};
}

AnimatorController Make() {
    std::vector<Transition> transitions{
        {.to = "Idle", .trigger = "Reset", .clearsTriggers = true},
        {.from = "Shoot", .to = "Reload", .atEnd = true, .fade = 0},
        {.from = "Reload", .to = "Idle", .atEnd = true},
    };
    // Shoot is not in this list, so a new draw or shot cannot interrupt a release, but either can
    // cut Reload short.
    for (const char* armed : {"Idle", "Reload", "Stretch"}) {
        transitions.push_back({.from = armed, .to = "Stretch", .trigger = "Stretch", .fade = 0.08f});
        transitions.push_back(
            {.from = armed, .to = "Shoot", .trigger = "Shoot", .clearsTriggers = true, .fade = 0.02f});
    }
    return {{{"Idle", Idle()},
             {"Stretch", Draw()},
             {"Shoot", Release(), {"Shoot", "Stretch"}},
             {"Reload", Reload()}},
            transitions};
}

}  // namespace

AnimatorControllerPtr BowController() {
    return Cached<const AnimatorController>("Bow", Make);
}

}  // namespace Content::Weapons
