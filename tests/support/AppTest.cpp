/*
 * Drives the whole application from a test, one fixed frame at a time. Options gathered beforehand
 * take effect when Start builds the application; time then passes only through Step, on which the
 * waiting and touching helpers rest. Start must come before these.
 */
#include "support/AppTest.h"

#include "engine/input/Touches.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

using namespace Engine;

void AppTest::Configure(std::string_view json) {
    options.configFile = folder.Write("config.json", json);
}

void AppTest::UseDevice(Vec2 screenSize, std::string language) {
    options.size = screenSize;
    // The hook runs later, at the start, so it owns its copy of the language.
    options.beforeStart = [language = std::move(language)] {
        DeviceInfo::Current().systemLanguage = language;
    };
}

void AppTest::Start() {
    // Wraps a copy, so that a restart does not wrap the hook again. English comes first and the
    // test's own hook may override it.
    App::Options inEnglish = options;
    inEnglish.beforeStart = [this] {
        DeviceInfo::Current().systemLanguage = "en";
        if (options.beforeStart) options.beforeStart();
    };
    app.emplace(inEnglish);
    Step();
}

void AppTest::Restart() {
    Quit();
    Start();
}

void AppTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) app.value().Step(FrameSeconds);
}

void AppTest::RunFor(float realSeconds) {
    Step(FramesIn(realSeconds));
}

bool AppTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before each step and once more after the last.
    for (int framesLeft = FramesIn(realSeconds); !condition(); Step()) {
        if (framesLeft-- == 0) return false;
    }
    return true;
}

void AppTest::Tap(Vec2 position) {
    Drag(position, position, 0);
}

void AppTest::Drag(Vec2 from, Vec2 to, float realSeconds) {
    Touches::Press(from);
    Step();
    const int frames = FramesIn(realSeconds);
    // With no frames the loop is skipped, and with it the division by zero.
    for (int frame = 1; frame <= frames; ++frame) {
        Touches::Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Touches::Release(to);
    Step();
}

void AppTest::Tap(const Button& button) {
    Tap(button.Object().Get<RectTransform>().ScreenRect().Center());
}

void AppTest::TearDown() {
    // Quitting first lets errors logged during shutdown count too.
    Quit();
    ExpectNoErrors(log);
}

}  // namespace Testing
