#include <set>

#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/menus/MenuHome.h"
#include "support/GameTest.h"
#include "zendra/core/OVManager.h"
#include "zendra/settings/SettingManager.h"

namespace {

using namespace Orvane;

struct Setting {
    const char* language;
    Vec2 size;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.language << ' ' << setting.size.x << 'x' << setting.size.y;
}

class IconButton : public Testing::GameTest, public testing::WithParamInterface<Setting> {
protected:
    void SetUp() override { UseDevice(GetParam().size, GetParam().language); }

    /// Where the letters and their outline are drawn, in screen pixels, as the text lays itself out.
    static Rect InkOf(const Text& text) {
        const auto& place = text.Object().Get<RectTransform>();
        const Rect box = place.ScreenRect();
        const float pixelsPerUnit = box.Size().x / place.Size().x;
        const TextLayout layout = LayOut(ParseLetters(text.text, Markup::None), text.style, place.Size());
        const Vec2 outline{text.style.outline * layout.fontSize, 0};
        return {box.min + (layout.bounds.min - outline) * pixelsPerUnit,
                box.min + (layout.bounds.max + outline) * pixelsPerUnit};
    }

    /// Whether `part` shows whenever its button does.
    static bool IsShownOn(const SceneObject& part, const Button& button) {
        for (const SceneObject* object = &part; object != &button.Object(); object = object->Parent()) {
            if (!object->IsActive()) return false;
        }
        return true;
    }

    /// The dialogs that the home screen opens translate their words once they are first shown.
    void OpenEveryPanel() {
        const SceneObject& home = TheGame().menuHome->Object();
        for (const char* panel : {"SkinMenu", "BankPanel"}) Ref(home.FindChild(panel))->SetActive(true);
        OVBehaviour::OVMANAGER->settingManager->Show();
        Step();
    }
};

/// An icon, and the word that stands to its right on the same button.
struct Pair {
    const char* icon;
    const char* word;
};

constexpr Pair Pairs[]{{"Icon", "Label"}, {"Padlock", "Name"}, {"PriceIcon", "Price"}};

// Long words shrink rather than reach the icon: the Russian "Играть" once touched the play triangle.
TEST_P(IconButton, KeepsItsWordClearOfTheIconBesideIt) {
    constexpr float Gap = 12;  // Reference pixels, outline included.
    StartAt(1);
    OpenEveryPanel();
    std::set<std::string> checked;
    for (const Button* button : app->World().FindAll<Button>(Inactive::Include)) {
        for (const Pair& pair : Pairs) {
            const SceneObject* icon = button->Object().FindChild(pair.icon);
            const SceneObject* word = button->Object().FindChild(pair.word);
            if (!icon || !word || !IsShownOn(*icon, *button) || word->Get<Text>().text.empty()) continue;
            const Rect iconBox = icon->Get<RectTransform>().ScreenRect();
            const auto& wordPlace = word->Get<RectTransform>();
            // Captions stand under their icon; only a word to the icon's right is measured here.
            if (iconBox.Center().x >= wordPlace.ScreenRect().min.x) continue;

            const Text& text = word->Get<Text>();
            const float pixelsPerUnit = wordPlace.ScreenRect().Size().x / wordPlace.Size().x;
            EXPECT_GE(InkOf(text).min.x - iconBox.max.x, Gap * pixelsPerUnit)
                << button->Object().name << " reads \"" << text.text << '"';
            checked.insert(button->Object().name);
        }
    }
    EXPECT_THAT(checked, testing::IsSupersetOf({"Play", "Next", "Retry", "MoreArrows", "Privacy", "Galaxy",
                                                "Candy", "Exchange"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, IconButton,
                         testing::Values(Setting{"en", {540, 1170}}, Setting{"fr", {540, 1170}},
                                         Setting{"de", {540, 1170}}, Setting{"es", {540, 1170}},
                                         Setting{"ru", {540, 1170}}, Setting{"ru", {1280, 720}},
                                         Setting{"de", {1280, 720}}),
                         [](const auto& info) {
                             return std::string(info.param.language) +
                                    std::to_string(static_cast<int>(info.param.size.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.size.y));
                         });

}  // namespace
