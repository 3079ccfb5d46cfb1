/*
 * Feeds simulated mouse, keyboard and window commands to a real window on a virtual display and
 * checks that they reach buttons, gestures, the touch keyboard and the world. Input arrives some
 * time after it is sent, so each test waits for an effect through Causes and does not check at
 * once.
 */
#include "engine/input/Gestures.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/VirtualDisplay.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr char Title[] = "Under test";

class WindowTest : public WorldTest {
protected:
    VirtualDisplay display;
    Window window{Title, Vec2(300, 600), false};

    // Sends the commands once, then pumps, steps and checks until the effect shows or Eventually
    // gives up. Pumping comes before the step so that the frame can already use the events that
    // have arrived.
    bool Causes(const std::string& commands, const std::function<bool()>& effect) {
        display.Drive(Title, commands);
        return Eventually([&] {
            window.Pump();
            Step();
            return effect();
        });
    }
};

TEST_F(WindowTest, TheMouseClicksAButtonAndDragsARecogniser) {
    int clicks = 0;
    world.LoadScene([&](SceneObject& scene) {
        SceneObject& canvas = scene.AddChild("Canvas");
        canvas.Add<Canvas>();
        // The canvas counts y up from its centre and the mouse counts down from the top. At one
        // unit per pixel, 200 above the middle of a 600 high window is 300 - 200 = 100 for the
        // mouse.
        SceneObject& button = canvas.AddChild("Near the top", {0, 200, 0});
        button.Add<RectTransform>();
        button.Add<Button>().onClick.Add([&] { ++clicks; });
    });
    std::optional<Vec2> dragged;
    const auto pan = std::make_shared<PanRecognizer>();
    pan->onStateUpdated.Add([&](const PanRecognizer&) {
        // Set only at the end of the gesture, so a value also means that the button was released.
        if (pan->State() == GestureState::Ended) dragged = pan->Distance();
    });
    Gestures::Add(pan);

    ASSERT_TRUE(Causes("mousemove --window %1 150 100 click 3 click 1", [&] { return clicks > 0; }));
    ASSERT_TRUE(Causes("mousemove --window %1 100 500 mousedown 1 mousemove_relative -- 60 -90 mouseup 1",
                       [&] { return dragged.has_value(); }));
    // The mouse moved by -90, which is up on the screen and counts as +90 here.
    EXPECT_TRUE(IsNear({*dragged, 0}, {60, 90, 0}));
    // Neither the click of button 3 nor the drag, which starts well below the button, may count.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, KeysReachTheTouchKeyboard) {
    const auto keyboard = TouchKeyboard::Open({});
    window.Pump();
    ASSERT_TRUE(Causes("windowfocus --sync %1 key --window 0 h i x BackSpace Return",
                       [&] { return !keyboard->IsShown(); }));
    // BackSpace takes the x away again, and Return closes the keyboard as done.
    EXPECT_EQ(keyboard->Text(), "hi");
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Done);
}

TEST_F(WindowTest, TheWorldFollowsItsSizeAndPausesWhileItIsAway) {
    EXPECT_EQ(world.screenSize, Vec2(300, 600));
    EXPECT_TRUE(Causes("windowsize %1 640 200", [&] { return world.screenSize == Vec2(640, 200); }));
    EXPECT_TRUE(Causes("windowunmap %1", [&] { return world.IsPaused(); }));
    // Causes goes on pumping and stepping while the world is paused, which is how the window's
    // return gets noticed.
    EXPECT_TRUE(Causes("windowmap %1", [&] { return !world.IsPaused(); }));
}

}  // namespace
}  // namespace Testing
