#pragma once

#include <optional>

#include "app/Application.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Engine {
class Button;
}

namespace Testing {

/// The whole application without a window, on a data folder of its own, as a store build on an English
/// device. A test that expects an error takes it out of `log.errors`; any left over fails it.
class AppTest : public testing::Test {
protected:
    LogCapture log;
    TempFolder folder;
    App::Options options{.dataDir = folder.PathOf("data"), .samples = 1, .isTestBuild = false};
    std::optional<App::Application> app;

    /// Lays a JSON object over the shipped configuration, from the next start on.
    void Configure(std::string_view json);

    /// From the next start on, a device with that screen, in pixels, and that system language.
    void UseDevice(Engine::Vec2 screenSize, std::string language);

    /// Starts a run and steps it once, so that the start hooks have run.
    void Start();
    void Quit() { app.reset(); }
    void Restart();

    void Step(int frames = 1);
    void RunFor(float realSeconds);

    /// Steps until the condition holds; false if it does not within that time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

    /// Real touches, in screen pixels with y up; each steps the frames it takes.
    void Tap(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float realSeconds = 0.25f);

    /// Taps the middle of a button, so whatever covers it gets the touch instead.
    void Tap(const Engine::Button& button);

    void TearDown() override;
};

}  // namespace Testing
