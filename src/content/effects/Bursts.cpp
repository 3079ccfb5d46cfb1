/*
 * Puts together the one-off effects: hearts, confetti, cake, smoke, coins, emoji and the impact of
 * an arrow. Each builder calls AddBurst with a total time and then adds flashes, sprays, smoke or
 * its own particles to the object it gets back. That time has to outlast emission plus the longest
 * particle life, or the last pieces vanish in mid-air. Bursts lists the named effects, while
 * BuildImpact stands apart because its look depends on a feeling.
 */
#include "content/effects/BurstParts.h"
#include "content/effects/EffectGroups.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Feelings.h"

namespace Content::Fx {
namespace {

// Returns a builder that runs later. It copies the string_view but not the characters behind it,
// so pass text that lives on, such as the literals in Bursts.
Builder EmojiBurst(std::string_view emoji, float rise, Color color) {
    return [=](SceneObject& root) {
        SceneObject& burst = AddBurst(root, 2);
        AddRisingEmoji(burst, emoji, rise, 1.35f, 1.9f);
        // The sparkles start at the height where the emoji comes to rest, not where it sets out.
        AddSpray(burst.AddChild("Spray", {0, rise, 0}), "Sparkle", 10, 6, {color, White});
    };
}

void HeartPoof(SceneObject& root) {
    // The last hearts appear at 2.4 and live up to 1.5, so they are gone by 3.9, within the 4
    // seconds given here.
    SceneObject& burst = AddBurst(root, 4);
    AddFlash(burst, "Ring", 4, 0.5f, Feelings[Orvane::ArrowType::Love].color);
    AddSprites(burst, Picture("Heart"),
               {.burst = 14,
                .rate = 6,
                .duration = 2.4f,
                .lifetime = {1, 1.5f},
                .center = {0, 0.6f, 0},
                .spread = 80,
                .speed = {4.5f, 7},
                .gravity = -1.5f,
                .drag = 3,
                .size = {0.4f, 0.75f},
                .sizeOverLifetime = Pop(),
                .angle = {-25, 25}});
    // Pairs of size and share of the lifetime. Over the 3 seconds below, the beats at 0.33 and
    // 0.59 peak after about 1 and 1.8 seconds. Between beats the size rests at 0.9, and a last
    // swell at 0.92 comes before it shrinks away.
    const Curve heartbeats{{{0, 0},
                            {1.15f, 0.08f},
                            {0.9f, 0.16f},
                            {0.9f, 0.28f},
                            {1.1f, 0.33f},
                            {0.9f, 0.4f},
                            {0.9f, 0.54f},
                            {1.1f, 0.59f},
                            {0.9f, 0.66f},
                            {0.9f, 0.85f},
                            {1.15f, 0.92f},
                            {0, 1}}};
    AddSprites(burst, Picture("Heart"),
               {.burst = 1,
                .lifetime = 3,
                .center = {0, 0.8f, 0},
                .speed = 6,
                .gravity = -0.4f,
                .drag = 3.5f,
                .size = 2,
                .sizeOverLifetime = heartbeats,
                .nearer = 1});
}

void Confetti(SceneObject& root) {
    const MeshPtr scrap = Model("Confetti", [] {
        // Plain white, so that the party colours given to the particles decide how each scrap
        // looks.
        return MeshBuilder().Glow(0.6f).Box({1, 0.55f, 0.06f}, White);
    });
    // Scraps appear for 0.5 seconds and live up to 2.6, which makes 3.1. In that time about 55 +
    // 40 * 0.5 = 75 are thrown.
    SceneObject& burst = AddBurst(root, 3.2f);
    AddFlash(burst, "Flash", 2, 0.25f, Gold);
    AddChunks(burst, scrap,
              {.burst = 55,
               .rate = 40,
               .duration = 0.5f,
               .lifetime = {1.8f, 2.6f},
               .spread = 32,
               .speed = {6, 13},
               .gravity = 4.5f,
               .drag = 3,
               .sway = 0.25f,
               .size = {0.22f, 0.34f},
               .sizeOverLifetime = {{{1, 0.8f}, {0, 1}}},
               .facing = ParticleFacing::Tumbling,
               .angle = {0, 360},
               .spin = {300, 700},
               .colors = PartyColors()});
}

void CakeExplosion(SceneObject& root) {
    constexpr Color Icing = Rgb(0xff9ccb);
    SceneObject& burst = AddBurst(root, 1.3f);
    AddFlash(burst, "Splat", 2.4f, 0.6f, Icing);
    // Smaller and added later, so it lies over the first splat and leaves a rim of icing around
    // the cream.
    AddFlash(burst, "Splat", 1.5f, 0.6f, Cream);
    AddChunks(burst, Blob(),
              {.burst = 24,
               .lifetime = {0.7f, 1.1f},
               .extent = Vec3(0.4f),
               .speed = 2.5f,
               .outwardSpeed = {2, 4.5f},
               .gravity = 9,
               .drag = 1,
               .size = {0.25f, 0.55f},
               .sizeOverLifetime = Swell(),
               .colors = {Cream, Icing, White, Icing, Rgb(0xe0a055)}});
    // Without drag the cherry climbs for about 6.5 / 10 = 0.65 seconds, to some 2.1 metres. It
    // would be back at its starting height after 1.3 seconds, but its life ends at 1.2, near the
    // end of the fall.
    AddSprites(burst, Emoji("🍒"),
               {.burst = 1,
                .lifetime = 1.2f,
                .spread = 12,
                .speed = 6.5f,
                .gravity = 10,
                .size = 0.7f,
                .sizeOverLifetime = Pop(),
                .spin = 400,
                .nearer = 1});
}

void DarkExplosion(SceneObject& root) {
    // The ghost lasts longest, at 1.7 seconds; the smoke is gone after 1.1 at the latest.
    SceneObject& burst = AddBurst(root, 1.8f);
    AddFlash(burst, "Flash", 4.5f, 0.25f, Rgb(0xd9c8ff));
    AddSmoke(burst, 18, 1.4f, {Rgb(0x574c85), Rgb(0x7568a8), Rgb(0x453b6e)});
    AddSpray(burst, "Star", 8, 12, {Gold});
    AddRisingEmoji(burst, "👻", 2.3f, 1.4f, 1.7f);
}

void SmallExplosion(SceneObject& root) {
    SceneObject& burst = AddBurst(root, 1.2f);
    AddFlash(burst, "Flash", 1.8f, 0.2f, Gold);
    AddSmoke(burst, 10, 0.65f, {White, Cream});
}

void Coins(SceneObject& root) {
    const MeshPtr coin = Model("Coin", [] {
        return MeshBuilder()
            .Detail(10)
            .Glow(0.45f)
            .Cylinder(0.5f, 0.14f, Rgb(0xffb01f))
            .Cylinder(0.36f, 0.18f, Rgb(0xffe04d));
    });
    SceneObject& burst = AddBurst(root, 1.6f);
    AddFlash(burst, "Ring", 4, 0.45f, Gold);
    AddChunks(burst, coin,
              {.burst = 22,
               .lifetime = {1.1f, 1.5f},
               .spread = 50,
               .speed = {4, 7.5f},
               .gravity = 11,
               .drag = 0.6f,
               .size = {0.45f, 0.6f},
               .sizeOverLifetime = {{{1, 0.8f}, {0, 1}}},
               .facing = ParticleFacing::Tumbling,
               .angle = {0, 360},
               .spin = {400, 700}});
}

}  // namespace

// Pairs each effect's name with its builder. The names differ from the function names, so
// "SmokeExplosionDark" leads to DarkExplosion. EmojiBurst is called right here and returns the
// builder, whereas the others are passed as functions.
std::vector<Template> Bursts() {
    return {{"HeartPoof", HeartPoof},
            {"Confetti Cannon", Confetti},
            {"CakeExplosion", CakeExplosion},
            {"SmokeExplosionDark", DarkExplosion},
            {"SmallSmokeExplosion", SmallExplosion},
            {"Gold", Coins},
            {"EmojiGold", EmojiBurst("🤑", 1, Gold)},
            {"EmojiAngel", EmojiBurst("😇", 2.4f, Gold)},
            {"EmojiZombie", EmojiBurst("🧟", 0.3f, Rgb(0x7fd02c))}};
}

// The white flash is smaller and added after the coloured one, which leaves a white core with a
// coloured edge; the ring goes over both. The emoji lives for 1 second, so the burst's 1.1 just
// covers it.
void BuildImpact(SceneObject& root, Orvane::ArrowType feeling) {
    const FeelingLook& look = Feelings[feeling];
    SceneObject& burst = AddBurst(root, 1.1f);
    AddFlash(burst, "Flash", 2.4f, 0.28f, look.color);
    AddFlash(burst, "Flash", 1.3f, 0.22f, White);
    AddFlash(burst, "Ring", 3.2f, 0.42f, look.color);
    AddSpray(burst, "Star", 12, 8, {look.color, look.color, White});
    AddRisingEmoji(burst, look.emoji, 2.15f, 1.2f, 1);
}

}  // namespace Content::Fx
