/*
 * Makes the signs that show a mood: a word in a speech bubble, an emoji among smaller ones, or
 * food in a thought bubble. The first two come from functions that return a builder with its word
 * or emoji stored inside, so one function serves many templates; the last is a builder itself.
 */
#include "content/effects/Bubbles.h"
#include "content/effects/EffectGroups.h"
#include "content/effects/EffectKit.h"
#include "content/effects/Flourishes.h"

namespace Content::Fx {
namespace {

/// Pops up over a head again and again, tilted anew each time.
Builder Shout(const Word& word) {
    // The word is captured by value because the builder outlives the temporary it is made from.
    return [word](SceneObject& root) {
        // One bubble is born every 1.5 s and lives 1.3 to 1.5 s, so it is gone by the time the
        // next one pops up.
        AddSprites(AddUpright(root), SpeechBubble(word),
                   {.burst = 1,
                    .duration = 1.5f,
                    .looping = true,
                    .lifetime = {1.3f, 1.5f},
                    .center = {0, 1.4f, 0},
                    .extent = {0.15f, 0, 0},
                    .speed = 0.15f,
                    .size = 1.9f,
                    .sizeOverLifetime = Pop(),
                    .angle = {-12, 12},
                    .nearer = 0.6f});
    };
}

void Hover(SceneObject& card) {
    PopIn(card);
    Bob(card, 0.15f, 0.6f);
}

/// An emoji that hovers `height` above the effect, giving off smaller ones.
Builder Mood(std::string_view emoji, std::string_view small, float height) {
    // This copies the string views and not their characters, so pass only text that outlives the
    // builder, such as literals.
    return [=](SceneObject& root) {
        SceneObject& sign = AddUpright(root);
        Hover(AddCard(sign, Emoji(emoji), Vec2(1.15f), {0, height, 0}));
        // The ring sits 0.25 above the card, so a height of 2.05 puts it at 2.3.
        AddSprites(sign, Emoji(small),
                   {.rate = 2.5f,
                    .looping = true,
                    .lifetime = 0.9f,
                    .shape = EmitterShape::Ring,
                    .center = {0, height + 0.25f, 0},
                    .extent = Vec3(0.6f),
                    .speed = 0.5f,
                    .outwardSpeed = 0.3f,
                    .size = 0.45f,
                    .sizeOverLifetime = Pop(),
                    .angle = {-20, 20}});
    };
}

void Craving(SceneObject& root) {
    Hover(AddCard(AddUpright(root), ThoughtBubble("🍖"), Vec2(1.8f), {0.3f, 0.4f, 0}));
}

}  // namespace

std::vector<Template> Signs() {
    // The template's name is separate from the text shown: "Aah" displays "Aah!".
    return {{"Aah", Shout({"Aah!", "SpikyBubble", Rgb(0xb9a3ff)})},
            {"Berk", Shout({"Berk!", "RoundBubble", Rgb(0x9be23f)})},
            {"Grr", Shout({"Grr", "SpikyBubble", Rgb(0xff9440)})},
            {"Haha", Shout({"Haha", "RoundBubble", Rgb(0xffd92e)})},
            {"Whoo", Shout({"Whoo", "SpikyBubble", Rgb(0xff6a5c)})},
            {"Yeah", Shout({"Yeah!", "RoundBubble", Rgb(0x3fe3d6)})},
            {"EmojiAngry", Mood("😡", "💢", 2.05f)},
            {"EmojiLoveheart", Mood("😍", "💗", 0.3f)},
            {"EmojiSorry", Mood("🥺", "💧", 0.3f)},
            {"HungryBulle", Craving}};
}

}  // namespace Content::Fx
