/*
 * Launches the built game as a separate process and judges it from outside, by its exit status,
 * its output, the files it leaves and the requests it posts to a local server. The fixture gives
 * each test its own temporary folder as data home and builds the command line. Refusals go through
 * one helper that also checks that nothing was saved. The tests that post wait for the launch
 * count to reach the database before they send a signal.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/BuildInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrefsDatabase.h"
#include "support/LoopbackServer.h"
#include "support/VirtualDisplay.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

/// The game's own program, with its default data folder inside the test's.
class ProgramTest : public testing::Test {
protected:
    TempFolder folder;
    // Words for `env`, placed before the program's path. Tests add to it or replace it before they
    // launch.
    Words environment{"SDL_VIDEODRIVER=offscreen"};

    Process Launch(const Words& arguments) const {
        Words command{"env", "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + folder.Path()};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(Engine::Files::ProgramFolder() + "/moodshot");
        command.insert(command.end(), arguments.begin(), arguments.end());
        return Process(command);
    }

    Process LaunchReportingTo(const LoopbackServer& server) const {
        // The address stops at `/v` because the game appends the rest: the posts arrive at
        // `/v6/analytics/session`.
        const nlohmann::json config{{"URL_PROD", server.Url("/v")}};
        return Launch(
            {"--size", "200x400", "--samples", "1", "--config", folder.Write("config.json", config.dump())});
    }

    // Exactly one newline means a message of one line. The absent folder shows that the game
    // refused before it saved anything. The tests expect status 2 for a bad option, font or
    // configuration, and 1 for a missing display or graphics driver.
    void ExpectRefusal(const Words& arguments, int status, const std::string& culprit) const {
        SCOPED_TRACE(testing::PrintToString(arguments));
        Process game = Launch(arguments);
        EXPECT_EQ(game.Wait(), status);
        EXPECT_THAT(game.Errors(), HasSubstr(culprit));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf("moodshot")));
    }

    /// The count is committed at the end of the first frame.
    bool ReachesLaunch(std::int64_t number) const {
        // A device id with content shows that the game has made its data folder, so the database
        // is not opened before that.
        if (!Eventually([this] { return !folder.Read("moodshot/device-id").empty(); })) return false;
        Engine::PrefsDatabase saved(folder.PathOf("moodshot/prefs.db"),
                                    Engine::PrefsDatabase::Access::ReadWrite);
        // Each try reads the table afresh. A key not yet written gives a default value, which
        // keeps the wait going.
        return Eventually(
            [&] { return saved.Read()["OV_PLAYER_LAUNCH_COUNT1"] == Engine::PrefValue(number); });
    }
};

TEST_F(ProgramTest, HelpAndVersionAreAnsweredWithoutARun) {
    for (const auto& [option, answer] :
         {std::pair{"--help", "--data-dir"}, {"--version", App::BuildInfo::Version()}}) {
        Process game = Launch({option});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
    // This folder is the data home, so it would no longer be empty had either option begun a run.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ProgramTest, ABadOptionIsNamedInOneLine) {
    // The option stands first in each case because `front()` is the text that the error has to
    // contain.
    const Words cases[] = {{"--frobnicate"},  {"--size", "0x0"},      {"--size", "99999x5"},
                           {"--size", "540"}, {"--size", "540x960x"}, {"--seed", "-1"},
                           {"--fps", "fast"}, {"--samples", "0"},     {"--data-dir", ""},
                           {"--config"}};
    for (const Words& arguments : cases) ExpectRefusal(arguments, 2, arguments.front());
}

TEST_F(ProgramTest, AMissingFontNamesItsPackage) {
    // The configuration lists no font directory, so fontconfig finds no font even where the
    // package is installed.
    environment.push_back("FONTCONFIG_FILE=" +
                          folder.Write("fonts.conf", "<fontconfig><cachedir>cache</cachedir></fontconfig>"));
    ExpectRefusal({}, 2, "fonts-comfortaa");
}

TEST_F(ProgramTest, WithoutADisplayOrADriverThereIsNoInvisibleGame) {
    // The second `env` is needed: the first has already read assignments by then and would take
    // `-u` for the name of a program.
    environment = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    ExpectRefusal({}, 1, "no display");
    // SDL's dummy driver needs no display, so the start gets past that check and fails at OpenGL
    // instead.
    environment = {"SDL_VIDEODRIVER=dummy"};
    ExpectRefusal({}, 1, "OpenGL ES 3.0");
}

TEST_F(ProgramTest, ABadConfigurationIsNamedInOneLine) {
    ExpectRefusal({"--config", folder.PathOf("missing.json")}, 2, "missing.json");
    ExpectRefusal({"--config", folder.Write("cut.json", "{\n\"UseBanners\":")}, 2, "cut.json");
    ExpectRefusal({"--config", folder.Write("typo.json", R"({"UseBaners": true})")}, 2, "UseBaners");
    ExpectRefusal({"--config", folder.Write("type.json", R"({"UseBanners": "yes"})")}, 2, "UseBanners");
}

TEST_F(ProgramTest, CountsLaunchesAndPostsItsSessionOnASignal) {
    const LoopbackServer server;
    int launches = 0;
    // Both runs share one data folder, so the second counts as launch 2 and its session is no
    // longer the first.
    for (const int signal : {SIGTERM, SIGINT}) {
        Process game = LaunchReportingTo(server);
        ASSERT_TRUE(ReachesLaunch(++launches)) << game.Errors();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("error")));
    }

    const auto posts = server.Requests();
    ASSERT_EQ(posts.size(), 2u);
    for (const auto& post : posts) {
        EXPECT_EQ(post.target, "/v6/analytics/session");
        EXPECT_THAT(post.body, testing::StartsWith(R"({"device_key":")" + folder.Read("moodshot/device-id")));
        // The addresses match for the front post alone, so `is_first` must be true there and false
        // in the other.
        EXPECT_EQ(nlohmann::json::parse(post.body)["session"]["is_first"], &post == &posts.front());
    }
}

TEST_F(ProgramTest, PostsItsSessionWhileMinimisedAndCanQuitFromThere) {
    // Server and display are declared before the game and so outlive it, as locals are destroyed
    // in reverse order.
    const LoopbackServer server;
    const VirtualDisplay display;
    // Drops the offscreen driver, so that the game opens a real window that can be unmapped.
    environment.clear();
    Process game = LaunchReportingTo(server);
    ASSERT_TRUE(ReachesLaunch(1)) << game.Errors();

    display.Drive(App::BuildInfo::Title, "windowunmap %1");
    // The post has to arrive before the signal is sent. The same count after the exit shows that
    // quitting does not post the session again.
    EXPECT_EQ(server.Requests(1).size(), 1u);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace Testing
