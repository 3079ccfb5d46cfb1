/*
 * Plays touches and wheel turns into a small canvas and checks which of button, scroll view or pan
 * recognizer answers them. The button and the recognizer both listen throughout, so the two
 * counters show who got a touch: a press on the button must never reach the pan. The scroll view
 * tests reuse that fixture and move the button into the scrolled row, where a drag has to be told
 * from a click. Input is queued first and takes effect in the next step.
 */
#include "CanvasTest.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Touches.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

constexpr Vec2 Middle{100, 200};
// 180 pixels below the middle, well clear of the button, whose 100 units cover only 25 pixels to
// each side of the middle.
constexpr Vec2 Outside{100, 20};

class ButtonTest : public Testing::CanvasTest {
protected:
    Button& button = AddBox(canvas, {0, 0}, {100, 100}).Add<Button>();
    std::shared_ptr<PanRecognizer> pan = std::make_shared<PanRecognizer>();
    int clicks = 0;
    int panUpdates = 0;

    ButtonTest() {
        button.onClick.Add([this] { ++clicks; });
        pan->onStateUpdated.Add([this](const PanRecognizer&) { ++panUpdates; });
        Gestures::Add(pan);
    }

    // Press and release arrive within one step, so the whole gesture has to be understood from a
    // single frame's input.
    void Swipe(Vec2 from, Vec2 to) {
        Touches::Press(from);
        Touches::Release(to);
        Step();
    }
};

TEST_F(ButtonTest, ClicksOnlyWhenATouchBeginsAndEndsOnIt) {
    Swipe(Middle, Middle + 5.0f);
    EXPECT_EQ(clicks, 1);
    Swipe(Middle, Outside);
    Touches::Press(Middle);
    Touches::Cancel();
    Step();
    // A button that is not interactable still swallows the touch: no click follows, and the pan
    // count stays at 0 as well.
    button.interactable = false;
    Swipe(Middle, Middle + 5.0f);
    EXPECT_EQ(panUpdates, 0);

    button.interactable = true;
    Swipe(Outside, Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(panUpdates, 0);
}

// With the time scale at 0 the button can reach full depth and come back only if its animation
// runs on unscaled time.
TEST_F(ButtonTest, SinksAndRisesWhileGameTimeStandsStill) {
    Time::SetScale(0);
    Touches::Press(Middle);
    RunFor(0.2f);
    EXPECT_EQ(button.Depth(), 1);
    Touches::Release(Middle);
    RunFor(0.2f);
    EXPECT_EQ(button.Depth(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OneThatGoesWhileHeldNeitherClicksNorHandsItsTouchOn) {
    Touches::Press(Middle);
    // The press has to reach the button before it is destroyed, or there would be no held touch to
    // lose.
    Step();
    button.Object().Destroy();
    Step();
    Touches::Release(Middle + 5.0f);
    Step();
    EXPECT_EQ(clicks + panUpdates, 0);
}

TEST_F(ButtonTest, OnlyWhatBlocksTouchesInFrontOfItCoversIt) {
    SceneObject& front = AddCanvas(1);
    auto& cover = AddBox(front, {0, 0}, {400, 800}).Add<Image>();
    EXPECT_EQ(HitTest(Middle).button, &button);

    cover.blocksTouches = true;
    EXPECT_EQ(HitTest(Middle).object, &cover.Object());
    EXPECT_FALSE(HitTest(Middle).button);

    // Now the cover lies behind the button's canvas, so the button is found first although the
    // cover still blocks touches.
    front.Get<Canvas>().sortOrder = -1;
    EXPECT_EQ(HitTest(Middle).button, &button);

    // The group overrules the image's own flag: the cover spans the whole screen, yet a point
    // beside the button hits nothing.
    front.Add<CanvasGroup>().blocksTouches = false;
    EXPECT_FALSE(HitTest(Outside));
}

// Writes down the events in order, each with a trailing space, so that one string comparison
// checks both their order and their number.
struct DragRecorder : Component, DragListener {
    std::string heard;

    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnScroll(const PointerEvent&) override { heard += "wheel "; }
};

/// A row 600 wide in a view 200 wide, with the button in its middle.
class ScrollViewTest : public ButtonTest {
protected:
    ScrollView& view = AddBox(canvas, {0, 0}, {200, 100}).Add<ScrollView>();
    DragRecorder& recorder = view.Object().Add<DragRecorder>();
    int changes = 0;

    ScrollViewTest() {
        view.Object().Add<RectClip>();
        view.vertical = false;
        view.content = AddBox(view.Object(), {0, 0}, {600, 100}).Get<RectTransform>();
        view.onValueChanged.Add([this](Vec2) { ++changes; });
        // Keeping the local pose leaves the button at {0, 0} of its new parent, which is the
        // middle of the row.
        button.Object().SetParent(&view.content->Object(), Keep::LocalPose);
    }

    Vec2 Offset() const { return view.content->AnchoredPosition(); }
};

TEST_F(ScrollViewTest, DraggingAButtonScrollsInsteadOfClicking) {
    // One pixel each way is too short for a drag, so the button inside the view still gets its
    // click.
    Swipe(Middle, Middle + 1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);

    // 80 pixels are 160 units, within the 200 the row may travel; the 10 pixels upwards are
    // dropped because vertical scrolling is off. The button ends up 155 to 205 pixels across, past
    // the view's right edge at 150.
    Swipe(Middle, Middle + Vec2(80, 10));
    EXPECT_TRUE(IsAt(Offset(), {160, 0}));
    EXPECT_EQ(recorder.heard, "begin drag ");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panUpdates, 0);
    EXPECT_FALSE(HitTest(Middle + Vec2(80, 0))) << "the button has left the clip";
}

// The finger moves 50 pixels, or 100 units, so anything beyond -100 comes from coasting. A clamped
// row stops at (600 - 200) / 2 = 200 units from the middle, an unrestricted one runs past it.
TEST_F(ScrollViewTest, AFlingCoastsToRestAndAClampedViewStopsAtItsEnd) {
    for (const ScrollMovement movement : {ScrollMovement::Unrestricted, ScrollMovement::Clamped}) {
        view.movement = movement;
        view.content->SetAnchoredPosition({0, 0});
        Touches::Press(Middle);
        for (float x = 10; x <= 50; x += 10) {
            Touches::Move(Middle - Vec2(x, 0));
            Step();
        }
        Touches::Release(Middle - Vec2(50, 0));
        RunFor(3);
        if (movement == ScrollMovement::Clamped) {
            EXPECT_TRUE(IsAt(Offset(), {-200, 0}));
        } else {
            EXPECT_LT(Offset().x, -300);
        }
        // Once at rest the view must stay silent instead of reporting an unchanged offset in every
        // frame.
        changes = 0;
        Step(5);
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(ScrollViewTest, WheelingTowardsTheUserMovesARowRight) {
    // The first turn is outside the view and must not be heard. The second is vertical, yet it
    // moves the row sideways because the view scrolls only that way.
    Touches::Wheel(Outside, {0, 1});
    Touches::Wheel(Middle, {0, -1});
    Step(5);
    EXPECT_EQ(recorder.heard, "wheel ");
    EXPECT_GT(Offset().x, 0);
}

}  // namespace
}  // namespace Engine
