#include <set>

#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/GameTest.h"

namespace {

using namespace Orvane;

struct Setting {
    const char* language;
    Vec2 size;
};

class IconButton : public Testing::GameTest, public testing::WithParamInterface<Setting> {
protected:
    void SetUp() override {
        options.size = GetParam().size;
        options.beforeStart = [language = std::string(GetParam().language)] {
            DeviceInfo::Current().systemLanguage = language;
        };
    }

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
};

// Long words shrink rather than reach the icon: the Russian "Играть" once touched the play triangle.
TEST_P(IconButton, KeepsItsWordClearOfTheIconBesideIt) {
    constexpr float Gap = 20;  // Reference pixels.
    StartAt(1);
    std::set<std::string> checked;
    for (const Button* button : app->World().FindAll<Button>(Inactive::Include)) {
        const SceneObject* icon = button->Object().FindChild("Icon");
        const SceneObject* label = button->Object().FindChild("Label");
        if (!icon || !label) continue;
        const Rect iconBox = icon->Get<RectTransform>().ScreenRect();
        const auto& labelPlace = label->Get<RectTransform>();
        // Captions stand under their icon; only a word to the icon's right is measured here.
        if (iconBox.Center().x >= labelPlace.ScreenRect().min.x) continue;

        const Text& text = label->Get<Text>();
        const float pixelsPerUnit = labelPlace.ScreenRect().Size().x / labelPlace.Size().x;
        EXPECT_GE(InkOf(text).min.x - iconBox.max.x, Gap * pixelsPerUnit)
            << button->Object().name << " reads \"" << text.text << '"';
        checked.insert(button->Object().name);
    }
    EXPECT_THAT(checked, testing::IsSupersetOf({"Play", "Next", "Retry", "MoreArrows", "Privacy"}));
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
