#include <csignal>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/PrefsDatabase.h"
#include "support/Process.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

/// How many levels the playtest has reported won so far.
int WinsIn(const std::string& output) {
    int wins = 0;
    for (std::size_t at = output.find(R"("won":true)"); at != output.npos;
         at = output.find(R"("won":true)", at + 1))
        ++wins;
    return wins;
}

std::int64_t IntegerOr(const Engine::PrefValues& values, const std::string& key, std::int64_t otherwise) {
    const auto found = values.find(key);
    return found == values.end() ? otherwise : std::get<std::int64_t>(found->second);
}

/// The whole game played by the bot, ended by SIGKILL at a moment of the test's choosing.
class KillTest : public testing::TestWithParam<std::chrono::milliseconds> {
protected:
    TempFolder folder;
};

TEST_P(KillTest, LosesNoWonLevelOrUnlock) {
    const std::string data = folder.PathOf("data");
    int wins = 0;
    {
        Process bot({"env", "ALSOFT_DRIVERS=null", Engine::Files::ProgramFolder() + "/moodshot-playtest",
                     "play", "--levels", "1-36", "--data-dir", data});
        ASSERT_TRUE(Eventually([&] { return WinsIn(bot.Output()) >= 3; })) << bot.Errors();
        std::this_thread::sleep_for(GetParam());
        bot.Signal(SIGKILL);
        EXPECT_EQ(bot.Wait(), -SIGKILL);
        wins = WinsIn(bot.Output());
    }

    const Engine::PrefValues saved =
        Engine::PrefsDatabase(data + "/prefs.db", Engine::PrefsDatabase::Access::ReadWrite).Read();
    const std::int64_t level = IntegerOr(saved, "LEVEL1", 1);
    EXPECT_GE(level, wins + 1);
    // Winning level 2 unlocks the third feeling; the two first are there from the start.
    EXPECT_EQ(IntegerOr(saved, "ARROWArrowAngry1", 0), 1);
}

TEST(TwoCopiesTest, SharingADataFolderCorruptNothingAndBothPlayOn) {
    TempFolder folder;
    const std::string data = folder.PathOf("data");
    std::vector<std::unique_ptr<Process>> bots;
    for (const char* seed : {"1", "2"}) {
        bots.push_back(std::make_unique<Process>(std::vector<std::string>{
            "env", "ALSOFT_DRIVERS=null", Engine::Files::ProgramFolder() + "/moodshot-playtest", "play",
            "--levels", "1-12", "--seed", seed, "--data-dir", data}));
    }
    for (const auto& bot : bots) {
        EXPECT_EQ(bot->Wait(), 0) << bot->Errors();
        EXPECT_EQ(WinsIn(bot->Output()), 12);
    }
    const Engine::PrefValues saved =
        Engine::PrefsDatabase(data + "/prefs.db", Engine::PrefsDatabase::Access::ReadWrite).Read();
    // The last to write wins, and the second may have started on the level the first had just reached.
    EXPECT_THAT(IntegerOr(saved, "LEVEL1", 0), testing::AnyOf(13, 14));
    EXPECT_EQ(IntegerOr(saved, "ARROWArrowAngry1", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, KillTest, testing::Values(0ms, 7ms, 31ms, 113ms, 290ms),
                         [](const auto& info) { return std::to_string(info.param.count()) + "ms"; });

}  // namespace
}  // namespace Testing
