/*
 * Feeds touches to a pan and a tap recogniser and compares what they report as lines of text.
 * Touches wait in a queue until Heard steps the world, so a whole gesture can fall within one
 * frame; the listeners set up in the constructor turn each state change into a line. The last test
 * does without gestures and edits text through the on-screen keyboard.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "engine/input/Gestures.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/input/Touches.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class GesturesTest : public Testing::WorldTest {
protected:
    std::shared_ptr<PanRecognizer> pan = std::make_shared<PanRecognizer>();
    std::shared_ptr<TapRecognizer> tap = std::make_shared<TapRecognizer>();

    GesturesTest() {
        world.screenSize = {300, 600};  // 100 pixels to the inch
        // Thresholds are in inches, so a touch may wander 30 pixels and still tap.
        tap->threshold = 0.3f;
        // Only x is written, rounded to whole pixels: the movement since the last report, then the
        // distance from the start. Any state other than Executing and Began reads as "ended".
        pan->onStateUpdated.Add([this](const PanRecognizer& p) {
            if (p.State() == GestureState::Executing) {
                _heard.push_back(fmt::format("by {:.0f} to {:.0f}", p.Delta().x, p.Distance().x));
            } else {
                _heard.emplace_back(p.State() == GestureState::Began ? "began" : "ended");
            }
        });
        tap->onStateUpdated.Add([this](const TapRecognizer& t) {
            if (t.State() == GestureState::Ended) _heard.emplace_back("tap");
        });
        Gestures::Add(pan);
        Gestures::Add(tap);
    }

    Lines Heard() {
        Step();
        return std::exchange(_heard, {});
    }

private:
    Lines _heard;
};

// The repeated position at 140 gives no line, and the release at 105 counts as a last movement
// before the end.
TEST_F(GesturesTest, AWholeDragInOneFrameArrivesInOrderWithItsFirstMovement) {
    Touches::Press({100, 100});
    Touches::Move({140, 100});
    Touches::Move({140, 100});
    Touches::Move({110, 100});
    Touches::Release({105, 100});
    EXPECT_EQ(Heard(), (Lines{"began", "by 40 to 40", "by -30 to 10", "by -5 to 5", "ended"}));
    EXPECT_EQ(pan->State(), GestureState::Possible);
}

TEST_F(GesturesTest, AWobbleWithinTheThresholdsTapsAndAPanStartsWithoutAJump) {
    // The pan now needs 20 pixels. A movement of 15 stays within both thresholds and taps; one of
    // 35 exceeds both, and the pan reports only the 15 beyond its threshold.
    pan->threshold = 0.2f;
    Touches::Press({100, 100});
    Touches::Release({115, 100});
    EXPECT_EQ(Heard(), Lines{"tap"});

    Touches::Press({100, 100});
    Touches::Release({135, 100});
    EXPECT_EQ(Heard(), (Lines{"began", "by 15 to 15", "ended"}));
}

TEST_F(GesturesTest, ACancelledOrLostTouchEndsThePanAndTapsNothing) {
    Touches::Press({100, 100});
    Touches::Move({110, 100});
    // After this the finger no longer counts as down, so the later movement and release are
    // ignored.
    Touches::Cancel();
    Touches::Move({200, 100});
    Touches::Release({200, 100});
    EXPECT_EQ(Heard(), (Lines{"began", "by 10 to 10", "ended"}));

    Touches::Press({100, 100});
    Touches::Move({110, 100});
    // A second press of the same finger without a release means that the first touch was lost. The
    // pan ends there, and the new touch is judged by itself.
    Touches::Press({200, 200});
    Touches::Release({200, 200});
    EXPECT_EQ(Heard(), (Lines{"began", "by 10 to 10", "ended", "tap"}));
}

TEST_F(GesturesTest, ASecondFingerDoesNotDisturbTheFirst) {
    Touches::Press({100, 100}, 1);
    Touches::Press({200, 200}, 2);
    // The second finger travels 50 pixels, but the pan stays with the finger that came first.
    Touches::Release({250, 200}, 2);
    Touches::Move({110, 100}, 1);
    EXPECT_EQ(Heard(), (Lines{"began", "by 10 to 10"}));
}

TEST_F(GesturesTest, AThrowingListenerOrADroppedRecogniserLeavesTheRestWorking) {
    // This listener comes after the one that records, so "began" is heard before the exception,
    // and the pan still runs to its end.
    pan->onStateUpdated.Add([](const PanRecognizer& p) {
        if (p.State() == GestureState::Began) throw std::runtime_error("broken");
    });
    tap.reset();
    Touches::Press({100, 100});
    Touches::Release({110, 100});
    EXPECT_EQ(Heard(), (Lines{"began", "by 10 to 10", "ended"}));
    EXPECT_EQ(std::exchange(log.errors, {}), Lines{"broken"});
}

using TouchKeyboardTest = Testing::WorldTest;

TEST_F(TouchKeyboardTest, EditsWholeCharactersUntilItIsClosed) {
    // Opening a second keyboard takes the focus from the first.
    const auto first = TouchKeyboard::Open({});
    const auto keyboard = TouchKeyboard::Open({.text = "a", .characterLimit = 3});
    EXPECT_EQ(first->Status(), KeyboardStatus::LostFocus);

    // One of three characters is taken, so only two of these four letters fit. Each is two bytes
    // long in UTF-8; a limit or a backspace that counted bytes would cut a letter in half.
    TouchKeyboard::Shown()->Type("ёжик");
    EXPECT_EQ(keyboard->Text(), "aёж");
    keyboard->Backspace();
    // Enter closes the keyboard, and the "x" typed afterwards is dropped.
    keyboard->Enter();
    keyboard->Type("x");
    EXPECT_EQ(keyboard->Text(), "aё");
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Done);
    EXPECT_FALSE(TouchKeyboard::Shown());
}

}  // namespace
}  // namespace Engine
