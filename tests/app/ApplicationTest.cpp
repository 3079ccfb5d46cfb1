/*
 * Runs the whole application inside the test process and checks what a restart keeps, what an
 * unusable data folder costs, and that drawing and tapping need no window. Each test fills
 * `options` before `Start`, and a later change to them takes effect at the next `Restart`.
 */
#include <gmock/gmock.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/AppTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char LaunchCount[] = "OV_PLAYER_LAUNCH_COUNT1";

using ApplicationTest = AppTest;

TEST_F(ApplicationTest, RunsInOneProcessShareOnlyTheirDataFolder) {
    options.beforeStart = [] { DeviceInfo::Current().systemLanguage = "fr"; };
    Start();
    RunFor(1);
    const std::string device = DeviceInfo::Current().uniqueIdentifier;

    // Without the hook the second run no longer sets French on the device, so FR has to come from
    // the saved preferences.
    options.beforeStart = nullptr;
    Restart();
    EXPECT_EQ(Prefs::GetInt(LaunchCount), 2);
    EXPECT_EQ(Prefs::GetString("LANGUAGE1"), "FR");
    EXPECT_EQ(DeviceInfo::Current().uniqueIdentifier, device);
    EXPECT_THAT(folder.Read("data/services.jsonl"), HasSubstr(R"({"service":)"));

    // An unused folder holds no count and no language, so anything carried over in memory would
    // show here as a count above 1 or as FR.
    options.dataDir = folder.PathOf("other");
    Restart();
    EXPECT_EQ(Prefs::GetInt(LaunchCount), 1);
    EXPECT_EQ(Prefs::GetString("LANGUAGE1"), "EN");
}

TEST_F(ApplicationTest, AFolderThatCannotBeMadeCostsOneWarning) {
    // An ordinary file stands where the parent folder would be, so `data` cannot be created
    // beneath it.
    options.dataDir = folder.Write("file", "") + "/data";
    Start();
    RunFor(1);
    EXPECT_EQ(Prefs::GetInt(LaunchCount), 1);
    Quit();
    // Keeps the warnings that begin with the folder's path, so that others do not upset the exact
    // match below.
    std::erase_if(log.warnings, [&](const std::string& line) { return !line.starts_with(options.dataDir); });
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(ApplicationTest, EveryRunCanBeDrawnAtItsCurrentSizeWithoutAWindow) {
    options.size = Vec2(200, 300);
    Start();
    EXPECT_EQ(app->Screenshot().height, 300);

    Restart();
    app->SaveScreenshot(folder.PathOf("frame.png"));
    EXPECT_THAT(folder.Read("frame.png"), testing::StartsWith("\x89PNG"));
    app->World().screenSize = {400, 200};
    EXPECT_EQ(app->Screenshot().width, 400);
}

TEST_F(ApplicationTest, ATapReachesAButtonWithoutAWindow) {
    Start();
    SceneObject& canvas = app->World().AddRoot("Above everything");
    // The high order puts this canvas above the game's own, which could otherwise take the tap.
    canvas.Add<Canvas>().sortOrder = 10'000;
    SceneObject& object = canvas.AddChild("Button", {100, 300, 0});
    object.Add<RectTransform>();
    int clicks = 0;
    object.Add<Button>().onClick.Add([&] { ++clicks; });

    Tap(object.Get<Button>());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Testing
