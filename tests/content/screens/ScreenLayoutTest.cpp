/*
 * Measures where the home and game screens put their buttons in several windows and languages, and
 * fails when two boxes come too close or one leaves the screen. SetUp chooses the device before a
 * test starts the game. Of and CaptionOf give boxes in screen pixels, and ApartAndOnScreen
 * compares them once it has turned its gap from reference pixels into screen pixels, for which the
 * game must be running.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"
#include "game/menus/MenuHome.h"
#include "support/GameTest.h"

namespace {

using namespace Orvane;

struct Window {
    Vec2 size;
    const char* language;
};

class ScreenLayout : public Testing::GameTest, public testing::WithParamInterface<Window> {
protected:
    void SetUp() override { UseDevice(GetParam().size, GetParam().language); }

    static Rect Of(const SceneObject& object) { return object.Get<RectTransform>().ScreenRect(); }
    static Rect CaptionOf(const Button& button) { return Of(*Ref(button.Object().FindChild("Label"))); }

    /// Whether `a` and `b` come nearer to each other than `gap`.
    static bool Near(const Rect& a, const Rect& b, float gap) {
        // Boxes are near only if they overlap on both axes once widened by the gap. With a gap of
        // 16, a box ending at x = 100 and one starting at x = 120 are apart whatever their
        // heights, since 120 < 116 is false.
        return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap &&
               b.min.y < a.max.y + gap;
    }

    /// No two of `boxes` come nearer than `Gap` reference pixels, and all are on the screen.
    testing::AssertionResult ApartAndOnScreen(const std::vector<std::pair<const char*, Rect>>& boxes) {
        constexpr float Gap = 16;
        const Rect screen{{0, 0}, app->World().screenSize};
        // The home screen's root is taken to span the window's height. If it were 2560 units high
        // in a window of 1280 pixels, one unit would be half a pixel and the gap 8 pixels.
        const float pixelsPerUnit = screen.max.y / TheGame().menuHome->Object().Get<RectTransform>().Size().y;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect& box = boxes[i].second;
            // A box may touch the edge of the screen; only one that reaches beyond it fails.
            if (box.min.x < screen.min.x || box.min.y < screen.min.y || box.max.x > screen.max.x ||
                box.max.y > screen.max.y)
                return testing::AssertionFailure() << boxes[i].first << " leaves the screen";
            // Starting at i + 1 compares each pair once and keeps a box from being found too near
            // to itself.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (Near(box, boxes[j].second, Gap * pixelsPerUnit))
                    return testing::AssertionFailure() << boxes[i].first << " crowds " << boxes[j].first;
            }
        }
        return testing::AssertionSuccess();
    }
};

// Captions are as wide as the longest translation may make them.
TEST_P(ScreenLayout, KeepsTheHomeScreensCaptionsClearOfThePlayButton) {
    StartAt(1);
    const MenuHome& home = *TheGame().menuHome;
    const Rect play = Of(home.bPlay->Object());
    EXPECT_TRUE(ApartAndOnScreen({{"play", play}, {"the shop's caption", CaptionOf(*home.bUpgrade)}}));
    // This is a call of its own because, in one list, the shop and its caption would have to keep
    // the gap from each other as well.
    EXPECT_TRUE(ApartAndOnScreen({{"play", play}, {"the shop", Of(home.bUpgrade->Object())}}));
}

TEST_P(ScreenLayout, KeepsTheZoomButtonOffTheBar) {
    StartOn(R"({"decor": "MapVille3", "type": "Sniper", "people": [{"id": "Chef", "at": [0, 40]}],
                "missions": [{"feeling": "Love", "first": "Chef"}]})");
    Play();
    const MenuGame& screen = *TheGame().menuGame;
    const Rect bar = Of(*screen.scrollingActionView->Object().Parent());
    EXPECT_TRUE(ApartAndOnScreen({{"the zoom button", Of(screen.bSniper->Object())}, {"the bar", bar}}));
    EXPECT_TRUE(ApartAndOnScreen({{"its caption", CaptionOf(*screen.bSniper)}, {"the bar", bar}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         testing::Values(Window{{540, 1170}, "ru"}, Window{{720, 1280}, "ru"},
                                         Window{{1280, 720}, "ru"}, Window{{540, 1170}, "de"}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names. The cast to int keeps the decimal point out, so the first
                             // window becomes ru540x1170.
                             return std::string(info.param.language) +
                                    std::to_string(static_cast<int>(info.param.size.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.size.y));
                         });

}  // namespace
