/*
 * Overwrites every stored value with something unusable and checks that the game still starts and
 * its first level can be won. A first session fills the store and quits, which releases the file
 * before it is edited directly through SQLite. The next session then reads the damaged values.
 * Each parameter is a SQL literal, quotes included, so text, integers, reals and a blob all take
 * their turn.
 */
#include <sqlite3.h>

#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Orvane;

/// Runs one statement on a closed store, as another program or a damaged disk might.
void Execute(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // An assertion here leaves only this function, and the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// If the file cannot be opened or has no such table, the count stays 0 and the caller's check on
// it fails.
int CountKeys(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    int count = 0;
    sqlite3_exec(
        db, "SELECT count(*) FROM prefs",
        [](void* total, int, char** values, char**) {
            *static_cast<int*>(total) = std::atoi(values[0]);
            return 0;
        },
        &count, nullptr);
    sqlite3_close(db);
    return count;
}

class StoredNonsense : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void WinTheFirstLevel() {
        Play();
        Hit(PeopleID::Grandma, ArrowType::Love);
        ASSERT_TRUE(RunUntil([] { return TheGame().State() == Game::States::Win; }));
    }
};

TEST_P(StoredNonsense, UnderEveryKeyStillGivesAPlayableGame) {
    Configure(R"({"services": {"revenuePerImpression": 0.0001}})");  // Pools small revenues in the store.
    StartAt(1);
    WinTheFirstLevel();
    RunFor(5);
    Quit();
    const std::string store = folder.PathOf("data/prefs.db");
    // Makes sure that the first session really stored its state, as the update would otherwise
    // damage next to nothing.
    ASSERT_GT(CountKeys(store), 10);

    // Keys that only a change of setting, a purchase or an ad would have stored by now.
    Execute(store,
            "INSERT OR IGNORE INTO prefs VALUES ('ADSSHOW1', 0), ('ADVERTISING_ID1', ''), ('GDPR_ADS1', 0), "
            "('GDPR_ANALYTICS1', 0), ('GOLD1', 0), ('INTERSTITIALS_NB1', 0), ('REWARDEDS_NB1', 0), "
            "('SOUNDEFFECT1', 0), ('SOUNDMUSIC1', 0), ('VIBRATION1', 0), ('IOS_CONSENT_SHOWN1', 0), "
            "('BONUSRifle', 0), ('BONUSPistol', 0), ('BONUSGrenade', 0), ('OV_PLAYER_RETENTION_D1', 0)");
    Execute(store, std::string("UPDATE prefs SET value = ") + GetParam());
    // Started without naming a level, so that the damaged one is read from the store.
    Start();
    RunFor(2);
    ASSERT_EQ(TheGame().State(), Game::States::Home);
    // Each of the values must lead back to the first level, even the huge number, which is not cut
    // down to the highest level.
    EXPECT_EQ(TheMap().Object().name, "Map0");
    WinTheFirstLevel();
    log.warnings.clear();
}

INSTANTIATE_TEST_SUITE_P(Values, StoredNonsense,
                         testing::Values("'nonsense'", "'{\"broken\": '", "''", "-1", "-2147483648",
                                         "9223372036854775807", "1e308", "-0.5", "x'00ff'"));

}  // namespace
}  // namespace Testing
