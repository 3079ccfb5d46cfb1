/*
 * Holds the shared pieces of the screens: sprites, tones, buttons, the headline and small marks.
 * Most of the words go through Translated, which has to be called once the text holds its key. The
 * level label is the exception, since it joins a translated word to a number and so rewrites
 * itself.
 */
#include "content/screens/Widgets.h"

#include <fmt/core.h>

#include "content/effects/Feelings.h"
#include "content/ui/Collage.h"
#include "content/ui/PopIn.h"
#include "content/ui/Sway.h"
#include "engine/core/AssetCache.h"
#include "game/core/DataManager.h"
#include "zendra/core/OVManager.h"
#include "zendra/i18n/I18nElement.h"
#include "zendra/i18n/I18nManager.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

// Keeps a level text current. It writes on every enabling, so a screen shown again picks up the
// level stored by then, and once more whenever the language changes.
class LevelLabel final : public OVBehaviour {
    void OnEnable() override { Write(); }

    void OnStart() override {
        OVMANAGER->i18nManager->onChange.Add(*this, [this] { Write(); });
    }

    void Write() const {
        Object().Get<Text>().text =
            fmt::format("{} {}", OVMANAGER->i18nManager->GetString("Level"), DATAMANAGER->GetLevel());
    }
};

}  // namespace

SpritePtr Art(std::string_view name) {
    return Sprites::Load(fmt::format("Sprites/Screens/{}", name));
}

SpritePtr Sticker(std::string_view emoji) {
    // The prefix keeps a sticker's cache key apart from a key that is the bare emoji. The collage
    // is made only when the cache has no sprite under that key.
    return Cached<const Sprite>(fmt::format("Sticker {}", emoji), [&] {
        return Collage({{.sprite = Sprites::Emoji(emoji), .width = 0.96f, .outline = 0.04f}});
    });
}

// Three shades of the feeling's colour: 35 percent of the way to white, the colour itself, and 35
// percent of the way to ink. A channel of 0.4 becomes 0.61 in the lightest.
Tone ToneOf(ArrowType feeling) {
    const Color color = Feelings[feeling].color;
    return {Lerp(color, White, 0.35f), color, Lerp(color, Palette::Ink, 0.35f)};
}

Text& Translated(Text& text) {
    text.Object().Add<Zendra::I18nElement>();
    return text;
}

Button& AddMainButton(SceneObject& screen, const std::string& text, SpritePtr icon) {
    Button& button = AddTextButton(screen, text, At(Anchor::Thumb, {0, 0}, MainButtonSize), Tones::Green,
                                   text, std::move(icon));
    Translated(LabelOf(button)).style.wrap = false;
    button.Object().Add<Sway>(SwayMotion{.pulse = 0.025f, .seconds = 1.4f});
    return button;
}

Button& AddCaptionedButton(SceneObject& parent, const std::string& caption, const Box& box, const Tone& tone,
                           SpritePtr icon) {
    Button& button = AddIconButton(parent, caption, box, tone, std::move(icon));
    // Only a little wider than the button, so that a long word stays clear of the main button beside it.
    const Box foot = At(Anchor::Bottom, {0, 4}, {box.size.x + 16, 64});
    Translated(AddLabel(button.Object(), "Label", foot, caption, box.size.x * 0.25f)).style.wrap = false;
    return button;
}

SceneObject& AddHeadline(SceneObject& screen, const std::string& text, const Tone& tone) {
    SceneObject& headline = AddRect(screen, "Headline", At({0.5f, 0.82f}, {0, 0}, {1000, 260}));
    // The tails go in before the plate, which covers their inner halves: the right one spans 390
    // to 610 and the plate ends at 500. The negated side mirrors the right tail and leaves the
    // left as drawn.
    for (const float side : {-1.0f, 1.0f}) {
        const Box end = At(Anchor::Center, {side * 500, -50}, {220, 200});
        AddImage(headline, "Tail", end, Art("RibbonTail"), tone.lip).Object().SetLocalScale({-side, 1, 1});
    }
    AddImage(headline, "Plate", Fill(), SlabSprite(tone));
    Translated(AddLabel(headline, "Title", Inset(60, 52, 60, 26), text, 116)).style.wrap = false;
    headline.Add<PopIn>();
    headline.Add<Sway>(SwayMotion{.rock = 1.2f, .seconds = 3});
    return headline;
}

void AddGlow(SceneObject& parent, const Box& box) {
    // Half the height makes the ends fully round: a box of 360 by 240 gets a radius of 120. The
    // height must therefore be fixed.
    const float radius = box.size.y / 2;
    AddImage(parent, "Glow", box, Sprites::RoundedRect(radius, 0.7f * radius), White.WithAlpha(0.75f));
}

SceneObject& AddTick(SceneObject& parent) {
    SceneObject& disc =
        AddImage(parent, "Tick", At(Anchor::TopRight, {-36, -30}, 120), DiscSprite(Tones::Green)).Object();
    AddPicture(disc, "Icon", At(Anchor::Center, {0, 5}, 80), Icon("Check"));
    return disc;
}

Text& AddLevelLabel(SceneObject& parent, const Box& box, float size) {
    // Starts empty because LevelLabel fills it in.
    Text& label = AddLabel(parent, "Level", box, "", size);
    label.Object().Add<LevelLabel>();
    return label;
}

}  // namespace Content::Screens
