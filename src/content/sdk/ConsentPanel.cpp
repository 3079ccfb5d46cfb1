/*
 * Builds the consent dialog as three cards of one size: the question, the detailed choices and the
 * partners. The GdprManager sits on the root, and each card's builder stores its buttons, toggles
 * or links there, so the manager has to exist before the first card is built. Every card starts
 * closed, and the builders return the card roots, which become the manager's steps. Headings,
 * lines and labels double as translation keys.
 */
#include "content/sdk/SdkPanels.h"
#include "content/ui/Kit.h"
#include "engine/ui/CanvasScaler.h"
#include "zendra/i18n/I18nElement.h"
#include "zendra/settings/GdprManager.h"

namespace Content {

using namespace Engine;
using namespace Orvane::Zendra;
using namespace Ui;

namespace {

constexpr Vec2 CardSize{1120, 1400};

Text& Translated(Text& text) {
    text.Object().Add<I18nElement>();
    return text;
}

Dialog AddStep(SceneObject& root, const char* name, const char* title) {
    const Dialog dialog = AddDialog(root, name, CardSize, title, Tones::Blue);
    Translated(dialog.title);
    // Closed before the callers fill it, so the card's contents are added while it is inactive.
    dialog.root.SetActive(false);
    return dialog;
}

Button& AddChoice(SceneObject& card, const char* name, float y, const Tone& tone, const char* label) {
    // With `y` measured from the card's middle, the two usual places, -280 and -490, leave a gap
    // of 20 between buttons 190 high.
    Button& button = AddTextButton(card, name, At(Anchor::Center, {0, y}, {820, 190}), tone, label);
    Translated(LabelOf(button));
    return button;
}

/// A strip with an emoji, a heading and a line of explanation, all of which is one button.
Button& AddEntry(SceneObject& card, const char* emoji, const char* heading, const char* line, Box box) {
    SceneObject& entry = AddPanel(card, heading, box, Palette::Well, 56).Object();
    AddPicture(entry, "Emoji", At(Anchor::Left, {100, 0}, 120), Sprites::Emoji(emoji));
    // In a strip 960 wide the emoji ends at -320, the text runs from -290 to 280, and a toggle's
    // disc starts at 300. Widening one of them means moving the others.
    Text& title = AddBodyText(entry, "Heading", At(Anchor::Center, {-5, 56}, {570, 76}), heading, 58);
    Text& text = AddBodyText(entry, "Line", At(Anchor::Center, {-5, -36}, {570, 104}), line, 40);
    title.color = Palette::Ink;
    for (Text* part : {&title, &text}) Translated(*part).style.align = HorizontalAlign::Left;
    return entry.Add<Button>();
}

GdprManager::Toggle AddToggle(SceneObject& card, float y, const char* emoji, const char* heading,
                              const char* line) {
    Button& button = AddEntry(card, emoji, heading, line, At(Anchor::Center, {0, y}, {960, 290}));
    const Box box = At(Anchor::Right, {-105, -4}, 150);
    // The grey disc stays in place, and the green one with its check covers it. Showing or hiding
    // `mark` alone is therefore enough to flip the toggle.
    AddImage(button.Object(), "Off", box, DiscSprite(Tones::Slate));
    SceneObject& mark = AddImage(button.Object(), "On", box, DiscSprite(Tones::Green)).Object();
    AddPicture(mark, "Check", At(Anchor::Center, {0, 6}, 96), Icon("Check"));
    return {button, mark};
}

SceneObject& AddQuestion(GdprManager& consent) {
    const Dialog step = AddStep(consent.Object(), "Question", "Your privacy");
    AddPicture(step.card, "Lock", At(Anchor::Center, {0, 410}, 240), Sprites::Emoji("🔒"));
    Translated(AddBodyText(step.card, "Text", At(Anchor::Center, {0, 70}, {940, 360}),
                           "We would like to learn how the game is played and to show you ads that suit you. "
                           "Is that all right?",
                           58));
    consent.bAccept = AddChoice(step.card, "Accept", -280, Tones::Green, "Accept");
    consent.bOptions = AddChoice(step.card, "Options", -490, Tones::Blue, "Let me choose");
    return step.root;
}

SceneObject& AddChoices(GdprManager& consent) {
    const Dialog step = AddStep(consent.Object(), "Choices", "Your choices");
    // The strips are 290 high, so this one ends at 235 and the next starts at 195, which leaves 40
    // between them.
    consent.analyticsToggle = AddToggle(step.card, 380, "📊", "Statistics", "Help us make the game better");
    consent.adsToggle = AddToggle(step.card, 50, "📺", "Personalised ads", "See ads that suit you");
    consent.bSave = AddChoice(step.card, "Save", -280, Tones::Green, "Save");
    consent.bPartners = AddChoice(step.card, "Partners", -490, Tones::Blue, "Our partners");
    return step.root;
}

SceneObject& AddPartners(GdprManager& consent, const std::string& privacyUrl) {
    struct Partner {
        const char* emoji;
        const char* heading;
        const char* section;
    };
    constexpr Partner Partners[]{{"📺", "Advertising", "#advertising"},
                                 {"📊", "Statistics", "#statistics"},
                                 {"📣", "Campaigns", "#campaigns"}};

    const Dialog step = AddStep(consent.Object(), "Partners", "Our partners");
    float y = 400;
    for (const Partner& partner : Partners) {
        Button& link = AddEntry(step.card, partner.emoji, partner.heading, "Read the privacy policy",
                                At(Anchor::Center, {0, y}, {960, 250}));
        AddPicture(link.Object(), "Globe", At(Anchor::Right, {-105, 0}, 110), Icon("Globe"));
        // The section is appended as it stands, so the address must not already end in a fragment.
        // An empty address gives an empty link instead of a bare "#advertising".
        consent.partners.push_back({link, privacyUrl.empty() ? "" : privacyUrl + partner.section});
        // Strips 250 high at 400, 110 and -180 are 40 apart. The last ends at -305, above the Back
        // button, whose top is at -395; a fourth strip would run into it.
        y -= 290;
    }
    consent.bBack = AddChoice(step.card, "Back", -490, Tones::Blue, "Back");
    return step.root;
}

}  // namespace

void BuildConsentPanel(SceneObject& root, const std::string& privacyUrl) {
    MakeScreen(root, SdkSortOrder::Consent);
    // MakeScreen has to come first, since the scaler is fetched from the root here. The height of
    // 1800 leaves 200 above and below a centred card.
    root.Get<CanvasScaler>().referenceResolution.y = CardSize.y + 400;
    auto& consent = root.Add<GdprManager>();
    // A braced list is evaluated from left to right, so the cards are created in the order of the
    // steps.
    consent.steps = {AddQuestion(consent), AddChoices(consent), AddPartners(consent, privacyUrl)};
}

}  // namespace Content
