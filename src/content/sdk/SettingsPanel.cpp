/*
 * Builds the settings dialog: a row of switches, a privacy button, the version and a list of
 * languages. The `SettingManager` is added first, and the helpers store each control in its fields
 * as they make it. Two small components derive what is seen from what is set, one for the stroke
 * across a dimmed toggle and one for a language's name. Later children are drawn over earlier
 * ones, so the order in which parts are added matters.
 */
#include "content/sdk/SdkPanels.h"
#include "content/ui/Kit.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "zendra/i18n/I18nElement.h"
#include "zendra/settings/LangSelector.h"
#include "zendra/settings/SettingManager.h"

namespace Content {

using namespace Engine;
using namespace Orvane::Zendra;
using namespace Ui;

namespace {

constexpr float DiscSide = 216;

/// Strikes a toggle through while it is dimmed, so that its state does not rest on a shade alone.
class OffMark final : public Component {
public:
    Ref<Image> toggle;
    Ref<SceneObject> stroke;

private:
    // Goes by the image's colour, so whoever dims the toggle need not know of the stroke. The
    // match is exact: a shade on the way to `COLOR_OFF` shows no stroke.
    void OnLateUpdate() override { stroke->SetActive(toggle->color == SettingManager::COLOR_OFF); }
};

/// Writes a selector's language below its flag, in that language.
class LanguageName final : public Component {
public:
    Ref<LangSelector> selector;
    Ref<Text> caption;

private:
    void OnEnable() override {
        constexpr std::pair<const char*, const char*> Names[]{
            {"DE", "Deutsch"}, {"EN", "English"}, {"ES", "Español"}, {"FR", "Français"}, {"RU", "Русский"}};
        // The code itself stands in for a language without an entry: "DE" becomes "Deutsch", while
        // "IT" would stay "IT".
        caption->text = selector->Lang();
        for (const auto& [code, name] : Names) {
            if (selector->Lang() == code) caption->text = name;
        }
    }
};

// The caption hangs below the button, from 8 to 72 units under its lower edge, clear of the face.
Text& AddCaption(SceneObject& button, std::string text) {
    Text& caption =
        AddBodyText(button, "Caption", At(Anchor::Bottom, {0, -40}, {222, 64}), std::move(text), 44);
    // Without wrapping, a long translation shrinks to the width of 222 instead of breaking into a
    // second line.
    caption.style.wrap = false;
    return caption;
}

Button& AddToggle(SceneObject& row, const char* name, const char* caption) {
    Button& button = AddIconButton(row, name, At(Anchor::Center, {0, 0}, DiscSide), Tones::Green, Icon(name));
    AddCaption(button.Object(), caption).Object().Add<I18nElement>();

    SceneObject& stroke =
        AddPanel(button.Object(), "Off", At(Anchor::Center, {0, 8}, {214, 44}), Palette::Ink, 22).Object();
    // The face is 8 smaller on each side, 198 by 28 within 214 by 44, which leaves a rim of ink.
    // As a child it turns with the stroke.
    AddPanel(stroke, "Face", Fill(8), Tones::Red.base, 14);
    stroke.SetLocalRotation(Euler(0, 0, 45));
    stroke.SetActive(false);

    auto& mark = button.Object().Add<OffMark>();
    mark.toggle = button.image;
    mark.stroke = stroke;
    return button;
}

void MakeGrid(SceneObject& object, Vec2 spacing, int columns) {
    auto& grid = object.Add<GridLayout>();
    grid.cellSize = Vec2(DiscSide);
    grid.spacing = spacing;
    grid.columns = columns;
}

void AddToggleRow(SettingManager& settings, SceneObject& card, const OVConfig& config) {
    SceneObject& well =
        AddPanel(card, "Switches", At(Anchor::Center, {0, 160}, {950, 380}), Palette::Well, 64).Object();
    // Raised by 36 to make room for the captions: a disc centred on the row reaches 144 above the
    // well's middle, and its caption 144 below.
    SceneObject& row = AddRect(well, "Row", At(Anchor::Center, {0, 36}, 0));
    // Four discs with gaps of 14 take 906 of the well's 950. Gaps of 80 suit three discs, at 808,
    // but would bring four to 1104.
    MakeGrid(row, {config.SoundMusic ? 14 : 80, 0}, 0);
    settings.panelBts = well;
    settings.bSoundEffect = AddToggle(row, "Sound", "Sound");
    settings.bSoundMusic = AddToggle(row, "Music", "Music");
    settings.bVibration = AddToggle(row, "Vibration", "Vibration");
    settings.bLang = MakeButton(AddRect(row, "Language", At(Anchor::Center, {0, 0}, DiscSide)), nullptr);
    AddCaption(settings.bLang->Object(), "Language").Object().Add<I18nElement>();
}

// Used for the template and for the selector that stands in the list from the start, so that the
// two look the same.
void BuildLangSelector(SceneObject& root) {
    Place(root, At(Anchor::Center, {0, 0}, DiscSide));
    auto& selector = root.Add<LangSelector>();
    selector.bLang = MakeButton(root, Sprites::Load("Sprites/I18n/EN"));
    selector.icon = selector.bLang->image;

    // This caption gets no `I18nElement`, unlike the others, because it is written in the
    // selector's own language.
    auto& name = root.Add<LanguageName>();
    name.selector = selector;
    name.caption = AddCaption(root, "");
}

/// The list is its own sheet: it covers the card's other controls while it is open.
void AddLanguageList(SettingManager& settings, SceneObject& card) {
    SceneObject& list = AddRect(card, "Languages", At(Anchor::Center, {0, 4}, 0));
    // Three columns take 808 of the sheet's 950. The 116 between rows holds a caption, which ends
    // 72 below its disc, and leaves 44 free.
    MakeGrid(list, {80, 116}, 3);
    // The grid passes over a child that has no rectangle of its own.
    AddPanel(list.AddChild("Sheet"), "Well", At(Anchor::Center, {0, -34}, {950, 760}), Palette::Well, 64)
        .blocksTouches = true;

    settings.langsContent = list;
    settings.pfLangSelector = {"LangSelector", BuildLangSelector};
    SceneObject& first = list.AddChild("LangSelector");
    BuildLangSelector(first);
    settings.langSelectors = {first.Get<LangSelector>()};
}

}  // namespace

void BuildSettingsPanel(SceneObject& root, const OVConfig& config, Services::AdMediation& mediation) {
    MakeScreen(root, SdkSortOrder::Settings);
    // Must follow `MakeScreen`, which sets `Fit`.
    root.Get<CanvasScaler>().mode = ScaleMode::Match;
    auto& settings = root.Add<SettingManager>();
    settings.mediation = mediation;

    const Dialog dialog = AddDialog(root, "Settings", {1090, 1000}, "Settings");
    dialog.title.Object().Add<I18nElement>();
    // Only the dialog is hidden; the root stays active, with the manager on it.
    dialog.root.SetActive(false);
    settings.content = dialog.root;

    // Behind the card rather than around it, or a tap on the card would reach this button.
    SceneObject& outside = AddRect(dialog.root, "Outside");
    outside.SetSiblingIndex(0);
    settings.bCloseBlackBG = outside.Add<Button>();

    AddToggleRow(settings, dialog.card, config);
    settings.bDataPrivacy = AddTextButton(dialog.card, "Privacy", At(Anchor::Center, {0, -180}, {860, 200}),
                                          Tones::Blue, "Privacy", Icon("Shield"));
    LabelOf(*settings.bDataPrivacy).style.size = 70;
    LabelOf(*settings.bDataPrivacy).Object().Add<I18nElement>();

    // The text is also a button, so its box has the least height of a button, 130, though the font
    // size is 40.
    settings.tVersion =
        AddBodyText(dialog.card, "Version", At(Anchor::Center, {0, -350}, {860, SmallestButton}), "", 40);
    settings.tVersion->color = Palette::BodyText.WithAlpha(0.7f);
    settings.bVersion = settings.tVersion->Object().Add<Button>();

    // Added after the switches and the privacy button, so that its sheet lies over them.
    AddLanguageList(settings, dialog.card);
    settings.bClose = AddCloseButton(dialog);
}

}  // namespace Content
