/*
 * Checks that preferences survive restarts, kills, damaged files, a disk that refuses writes and a
 * second process. Each launch opens the preferences on the same temporary folder and ends with its
 * world, and a later launch or a direct look into the database shows what was stored. Changes are
 * written as frames finish, and what is left when the launch ends. Launches that must die or lose
 * rights run in a forked child, which reports through its exit code.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsDatabase.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    LogCapture log;
    TempFolder folder;

    /// One launch on the folder.
    void Launch(const std::function<void(World&)>& play) {
        World world;
        Prefs::Open(folder.Path());
        play(world);
    }

    /// A launch in a process of its own, which exits with its number of warnings, or 99 if a check failed.
    pid_t LaunchApart(
        const std::function<void(World&)>& play, const Action& prepare = [] {}) {
        // The child gets a copy of the whole fixture, including warnings logged so far, which its
        // exit code would count too. The parent returns at once and has to collect the child with
        // ExitOf.
        const pid_t child = fork();
        if (child != 0) return child;
        // This runs before the preferences are opened, so the child meets its handicap from the
        // start.
        prepare();
        Launch(play);
        // Leaving this way runs no destructors, so the child does not clean up the folder its
        // parent still uses, nor does it carry on with the test.
        _exit(HasFailure() ? 99 : static_cast<int>(log.warnings.size()));
    }

    static int ExitOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // Death by a signal gives the negative signal number, which cannot be mistaken for an exit
        // code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    PrefsDatabase Database() { return {folder.PathOf("prefs.db"), PrefsDatabase::Access::ReadWrite}; }
};

TEST_F(PrefsTest, ValuesAndDeletionsSurviveARestart) {
    Launch([](World& world) {
        Prefs::SetInt("wiped", 1);
        world.Step(FrameSeconds);
        Prefs::DeleteAll();
        Prefs::SetInt("int", -7);
        Prefs::SetFloat("float", 2);
        Prefs::SetString("text", "12");
        Prefs::SetString("empty", "");
        Prefs::SetInt("deleted", 1);
        world.Step(FrameSeconds);
        // The key was stored by the frame before, and no frame follows, so the end of the launch
        // has to carry out the deletion.
        Prefs::DeleteKey("deleted");
    });
    const PrefValues expected{{"int", std::int64_t{-7}}, {"float", 2.0}, {"text", "12"}, {"empty", ""}};
    // Comparing the whole contents also shows that "wiped" and "deleted" are gone and that "12" is
    // still text.
    EXPECT_EQ(Database().Read(), expected);
    Launch([](World&) {
        EXPECT_EQ(Prefs::GetInt("int"), -7);
        EXPECT_EQ(Prefs::GetFloat("float"), 2);
        EXPECT_EQ(Prefs::GetString("empty", "default"), "");
        EXPECT_FALSE(Prefs::HasKey("deleted"));
    });
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(PrefsTest, AWrongTypeOrRangeReadsAsTheDefault) {
    // One value is too large for an int, one too large for a float, one is null, and one is text
    // that looks like a number. None of them may be cut down or converted.
    const PrefValues odd{{"huge", std::int64_t{1} << 40}, {"vast", 1e300}, {"null", {}}, {"text", "12"}};
    Database().Write({"huge", "vast", "null", "text"}, odd, 0);
    Launch([&](World&) {
        for (const auto& [key, value] : odd) {
            EXPECT_EQ(Prefs::GetInt(key, 3), 3) << key;
            EXPECT_EQ(Prefs::GetFloat(key, 3), 3) << key;
        }
        EXPECT_EQ(Prefs::GetString("huge", "default"), "default");
    });
}

TEST_F(PrefsTest, AKillKeepsEveryFinishedFrameAndNoPartOfTheLast) {
    const pid_t child = LaunchApart([](World& world) {
        Prefs::SetInt("gold", 10);
        Prefs::SetInt("level", 2);
        world.Step(FrameSeconds);
        Prefs::SetInt("gold", 0);
        // SIGKILL cannot be caught, so nothing after the last finished frame gets a chance to be
        // written. The gold must be 10 again, not 0.
        raise(SIGKILL);
    });
    EXPECT_EQ(ExitOf(child), -SIGKILL);
    Launch([](World&) {
        EXPECT_EQ(Prefs::GetInt("gold"), 10);
        EXPECT_EQ(Prefs::GetInt("level"), 2);
    });
}

TEST_F(PrefsTest, EachDamagedFileIsKeptAsideAndTheRunStartsAfresh) {
    Launch([](World&) { Prefs::SetInt("level", 9); });
    const std::string sound = folder.Read("prefs.db");
    // The damages are a file of another kind, one cut off in the middle and one whose last 4096
    // bytes are overwritten.
    const std::string damages[] = {"not a database", sound.substr(0, sound.size() / 2),
                                   sound.substr(0, sound.size() - 4096) + std::string(4096, 'x')};
    int number = 0;
    for (const std::string& damaged : damages) {
        folder.Write("prefs.db", damaged);
        Launch([](World&) {
            EXPECT_FALSE(Prefs::HasKey("level"));
            Prefs::SetInt("level", 1);
        });
        // The second launch shows that the fresh file can be used, and it adds no warning to the
        // one from the first.
        Launch([](World&) { EXPECT_EQ(Prefs::GetInt("level"), 1); });
        EXPECT_THAT(std::exchange(log.warnings, {}), ElementsAre(HasSubstr("damaged")));
        // The number goes up with each damaged file, so earlier copies are not overwritten.
        EXPECT_TRUE(folder.Read("prefs.db.damaged-" + std::to_string(++number)) == damaged) << number;
    }
}

TEST_F(PrefsTest, WhereNothingCanBeWrittenPlayGoesOnFromMemoryAfterOneWarning) {
    Launch([](World&) { Prefs::SetInt("level", 9); });
    const auto play = [](World& world) {
        // Each pass reads what the one before set, so the values must come from memory once
        // writing fails. Three failed frames may give no more than one warning.
        for (int level = 9; level < 12; ++level) {
            EXPECT_EQ(Prefs::GetInt("level"), level);
            Prefs::SetInt("level", level + 1);
            world.Step(FrameSeconds);
        }
    };
    const auto fillDisk = [] {
        const rlimit nothing{};
        // Going over the file size limit normally kills the process. With the signal ignored the
        // write fails with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nothing);
    };
    const auto loseRights = [this] {
        constexpr uid_t Nobody = 65534;
        std::filesystem::permissions(folder.Path(), std::filesystem::perms{0555});
        // Root is not held back by permission bits, so a test run as root first becomes an
        // ordinary user. The permissions are changed before that, while there is still the right
        // to do so.
        ASSERT_TRUE(geteuid() != 0 || setuid(Nobody) == 0);
    };

    EXPECT_EQ(ExitOf(LaunchApart(play, loseRights)), 1);
    // The child's change to the folder outlasts the child and has to be undone before the next
    // launch.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ExitOf(LaunchApart(play, fillDisk)), 1);
    EXPECT_EQ(ExitOf(LaunchApart([&](World& world) {
                  // Here writing fails after the preferences were opened successfully, unlike in
                  // the launch above.
                  fillDisk();
                  play(world);
              })),
              1);

    Launch([](World&) { EXPECT_EQ(Prefs::GetInt("level"), 9); });
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(PrefsTest, TwoProcessesOnOneFolderLoseNothing) {
    constexpr int Frames = 200;
    const auto countUnder = [](const char* key) {
        return [key](World& world) {
            for (int frame = 1; frame <= Frames; ++frame) {
                Prefs::SetInt(key, frame);
                world.Step(FrameSeconds);
            }
        };
    };
    // The list is complete before the loop begins, so both children are running before the first
    // one is waited for. An exit code of 0 means no failed check and no warning, even while they
    // compete for the file.
    for (const pid_t child : {LaunchApart(countUnder("a")), LaunchApart(countUnder("b"))})
        EXPECT_EQ(ExitOf(child), 0);
    Launch([&](World&) {
        // If a process wrote back its whole view of the file, it would undo the other's count;
        // both must arrive at 200.
        EXPECT_EQ(Prefs::GetInt("a"), Frames);
        EXPECT_EQ(Prefs::GetInt("b"), Frames);
    });
}

}  // namespace
}  // namespace Testing
