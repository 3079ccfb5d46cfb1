/*
 * Checks when the two hints over the game, "Tuto" for aiming and "TutoGame" for the bar, come up
 * and go away. The helpers start a level by its number, look an overlay up by name and make drags
 * sized as fractions of the screen. What makes a hint go is the length and direction of a drag, so
 * the tests try drags that fall short before the one that is enough.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/InfiniteScroll.h"
#include "game/menus/MenuGame.h"
#include "game/menus/ScrollContent.h"
#include "game/menus/Tuto.h"
#include "game/menus/TutoGame.h"
#include "game/meta/MetaTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane;

class Tutorials : public MetaTest {
protected:
    void PlayLevel(int level) {
        StartAt(level);
        PlayFromHome();
    }

    // Null when there is no child of that name, so calling through the result needs an overlay
    // that still exists.
    static SceneObject* Overlay(const char* name) { return TheGame().menuGame->Object().FindChild(name); }

    static bool Shows(const char* name) {
        const SceneObject* overlay = Overlay(name);
        // Requires full opacity, so a hint that is still fading counts as not shown.
        return overlay && overlay->IsActive() && overlay->Get<CanvasGroup>().alpha == 1;
    }

    /// A drag by a fraction of the screen's width and height, from the middle of `rect`.
    void DragAcross(const Rect& rect, Vec2 fraction) {
        const Vec2 from = rect.Center();
        // Multiplies each axis by its own size: {0.05, 0} on a screen 720 wide is a drag of 36 to
        // the right.
        Drag(from, from + fraction * app->World().screenSize);
    }

    void DragOnStage(Vec2 fraction) { DragAcross({{0, 0}, app->World().screenSize}, fraction); }

    void DragBar(float fraction) {
        DragAcross(TheGame().menuGame->scrollingActionView->Object().Get<RectTransform>().ScreenRect(),
                   {fraction, 0});
        // Gives the bar a second to move before its offset is read.
        RunFor(1);
    }

    static float BarOffset() {
        return TheGame().menuGame->scrollingActionView->scrollContent->Object().LocalPosition().x;
    }
};

TEST_F(Tutorials, TheAimingHintGoesHalfASecondAfterALongSidewaysDrag) {
    PlayLevel(1);
    EXPECT_TRUE(Shows("Tuto"));

    DragOnStage({0, 0.3f});
    DragOnStage({0.05f, 0});
    RunFor(1);
    EXPECT_TRUE(Shows("Tuto")) << "a drag up or a short one";

    DragOnStage({-0.3f, 0});
    // The hint is still up 0.35 seconds after the drag and gone at 0.85, which brackets the half
    // second.
    RunFor(0.35f);
    EXPECT_TRUE(Shows("Tuto"));
    RunFor(0.5f);
    EXPECT_FALSE(Overlay("Tuto")->IsActive());
}

TEST_F(Tutorials, TheAimingHintIsOnlyForTheFirstLevelEvenIfItIsWonWithoutASwipe) {
    PlayLevel(2);
    EXPECT_FALSE(Overlay("Tuto")->IsActive());

    // A tap shoots too, so the swipe may never come.
    PlayLevel(1);
    // Wins without a drag, so it is the win that has to take the hint away.
    Hit(PeopleID::Grandma, ArrowType::Love);
    ASSERT_TRUE(RunUntil([] { return TheGame().State() == Game::States::Win; }, 6));
    RunFor(0.35f);
    EXPECT_FALSE(Overlay("Tuto")->IsActive());
}

TEST_F(Tutorials, TheBarHintShowsOnTheThirdLevelUntilTheBarIsScrolledFar) {
    // Left on at the start of the second level, behind the home screen, until that level is played.
    StartAt(2);
    EXPECT_TRUE(Overlay("TutoGame")->IsActive());
    for (const int level : {2, 4}) {
        PlayLevel(level);
        EXPECT_FALSE(Overlay("TutoGame")->IsActive()) << level;
    }

    PlayLevel(3);
    EXPECT_TRUE(Shows("TutoGame"));
    // The drags add up from the bar's rest: 0.08 to the right, then 0.16 to the left, ends about
    // 0.08 left of it. Both stops are more than 50 from rest, yet too near to end the hint.
    DragBar(0.08f);
    EXPECT_GT(BarOffset(), 50);
    DragBar(-0.16f);
    EXPECT_LT(BarOffset(), -50);
    EXPECT_TRUE(Shows("TutoGame")) << "within 300 of its rest";

    DragBar(-0.5f);
    EXPECT_GT(std::abs(BarOffset()), 300);
    // Expects the object to be gone altogether, unlike "Tuto", which is merely inactive once it is
    // done.
    EXPECT_EQ(Overlay("TutoGame"), nullptr);
}

}  // namespace
}  // namespace Testing
