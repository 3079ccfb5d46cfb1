/*
 * Installs the SDK into the test's world, then plays the user by finding buttons and sending
 * touches at their pixels. The three ways to begin share `Create` and differ in how many frames
 * follow it.
 */
#include "support/SdkTest.h"

#include "content/sdk/Sdk.h"
#include "engine/input/Touches.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace Testing {

using namespace Engine;

void SdkTest::Create() {
    Sprites::AddLoader();
    Content::InstallSdk(configuration);
    // The capture starts before the scene loads, so that it holds the calls made during loading.
    journal.emplace();
    world.LoadScene([](SceneObject&) {});
}

void SdkTest::Start() {
    Create();
    Step();
}

void SdkTest::StartAndLoadAds() {
    Create();
    Step(10);
}

Button* SdkTest::FindButton(std::string_view name) const {
    for (Button* button : world.FindAll<Button>()) {
        if (button->Object().name == name) return button;
    }
    return nullptr;
}

void SdkTest::Tap(Vec2 pixels) {
    Touches::Press(pixels);
    // Press and release each get a frame of their own, so the world sees them one after the other.
    Step();
    Touches::Release(pixels);
    Step();
}

void SdkTest::Tap(const Button& button) {
    Tap(button.Object().Get<RectTransform>().ScreenRect().Center());
}

void SdkTest::Tap(std::string_view buttonName) {
    const Button* button = FindButton(buttonName);
    // A failed assertion leaves this function but not the test that called it.
    ASSERT_NE(button, nullptr) << buttonName;
    Tap(*button);
}

void SdkTest::WatchAd() {
    RunFor(Services::House::RewardedSeconds + 0.1f);
    Tap(Services::House::ButtonName::Close);
}

}  // namespace Testing
