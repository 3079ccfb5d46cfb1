/*
 * Swipes the endless bar of arrow buttons at several window sizes and checks that it never shows a
 * gap. The bar wraps by moving buttons from one end to the other, which changes their sibling
 * order, so the tests read places in that order and compare it with the order of the collection.
 * Everything is measured in canvas units except the swipes, which are made in pixels. A level must
 * be running before the helpers are used, as they reach into the game's menu.
 */
#include <gmock/gmock.h>

#include "engine/ui/RectTransform.h"
#include "game/menus/ButtonAction.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"
#include "support/GameTest.h"

namespace {

using namespace Orvane;

class AmmunitionBar : public Testing::GameTest, public testing::WithParamInterface<Vec2> {
protected:
    static const SceneObject& View() { return TheGame().menuGame->scrollingActionView->Object(); }

    /// The buttons' places along the bar in sibling order, in canvas units from the middle of the view.
    static std::vector<float> Row() {
        const float middle = View().Get<RectTransform>().CanvasPosition().x;
        std::vector<float> places;
        for (const SceneObject* item : View().Get<ScrollView>().content->Object().Children()) {
            // Inactive buttons take no place in the row and would show up as false gaps.
            if (item->IsActive()) places.push_back(item->Get<RectTransform>().CanvasPosition().x - middle);
        }
        return places;
    }

    /// The buttons stand one pitch apart in sibling order, and fill the view from end to end.
    static testing::AssertionResult FillsTheView() {
        const std::vector<float> places = Row();
        const float button = TheGame().menuGame->bActions[0]->Object().Get<RectTransform>().Size().x;
        // The first two buttons set the pitch for all the others, so at least two have to be
        // active.
        const float pitch = places[1] - places[0];
        for (std::size_t i = 1; i < places.size(); ++i) {
            if (std::abs(places[i] - places[i - 1] - pitch) > 0.5f)
                return testing::AssertionFailure() << "a gap after button " << i - 1 << " of " << pitch;
        }
        const float halfView = View().Get<RectTransform>().Size().x / 2 -
                               TheGame().menuGame->scrollingActionView->scrollContent->HorizontalMargin();
        // With half a view of 300 and buttons 100 wide, the first centre must be at -249.5 or
        // further left and the last at 249.5 or further right. A pitch below the button's width
        // means that they overlap.
        if (pitch < button || places.front() - button / 2 > 0.5f - halfView ||
            places.back() + button / 2 < halfView - 0.5f)
            return testing::AssertionFailure()
                   << "the row spans " << places.front() << " to " << places.back();
        return testing::AssertionSuccess();
    }

    // A positive fraction drags to the left, a negative one to the right. At 0.8 the finger goes
    // from 0.4 of the width right of the middle to 0.4 left of it; the wait afterwards lets the
    // bar settle.
    void Swipe(float fractionOfTheView) {
        const Rect view = View().Get<RectTransform>().ScreenRect();
        const Vec2 middle = view.Center();
        const Vec2 along{view.Size().x * fractionOfTheView / 2, 0};
        Drag(middle + along, middle - along, 0.3f);
        RunFor(0.5f);
    }

    static bool InCollectionOrder() {
        const std::vector<Ref<ButtonAction>>& buttons = TheGame().menuGame->bActions;
        for (int k = 0; k < std::ssize(buttons); ++k) {
            if (buttons[k]->Object().SiblingIndex() != k) return false;
        }
        return true;
    }
};

// Scrolled bars are put back in order at the next level, and wrap on at any window size.
TEST_P(AmmunitionBar, WrapsAroundBeforeAndAfterItIsPutBackInOrder) {
    // The size must be set before the game is started by the next call.
    options.size = GetParam();
    PlayOn(R"({"id": "Chef", "at": [0, 20]})", R"({"feeling": "Devil", "first": "Chef"})");
    ASSERT_TRUE(FillsTheView());
    for (int swipe = 0; swipe < 4; ++swipe) Swipe(0.8f);
    // Shows that the swipes, 3.2 view widths in all, really made buttons wrap. Otherwise finding
    // them in order later would prove nothing.
    EXPECT_FALSE(InCollectionOrder());
    EXPECT_TRUE(FillsTheView());

    TheGame().SetState(Game::States::Home);
    Play();
    EXPECT_TRUE(InCollectionOrder());
    EXPECT_TRUE(FillsTheView());
    // Swiping the other way, and further than before, checks wrapping at the opposite end after
    // the order was restored.
    for (int swipe = 0; swipe < 6; ++swipe) Swipe(-0.8f);
    EXPECT_TRUE(FillsTheView());
}

INSTANTIATE_TEST_SUITE_P(Screens, AmmunitionBar,
                         testing::Values(Vec2(540, 1170), Vec2(720, 1280), Vec2(1280, 720)),
                         [](const auto& info) {
                             // Test names may not contain punctuation, so the sizes are written as
                             // whole numbers, such as 540x1170.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
