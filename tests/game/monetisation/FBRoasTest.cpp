/*
 * Checks what a paid ad impression and the player's milestones send out: to the posted session,
 * the analytics and the social platform. Launch starts the app and opens a fresh journal, Settle
 * lets the first banner be shown, and the tests then read the recorded calls by service and
 * method. Saved preferences outlive a launch, so tests that launch more than once see how amounts,
 * dates and counts carry over. Settings and the beforeStart hook have to be in place before
 * Launch.
 */
#include <chrono>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WallClock.h"
#include "game/monetisation/ShortDate.h"
#include "services/local/LocalServices.h"
#include "support/GameTest.h"
#include "support/JournalCapture.h"
#include "support/LoopbackServer.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FBRoasTest : public Testing::GameTest {
protected:
    std::optional<Testing::JournalCapture> journal;

    /// Starts, and keeps the journal from then on.
    void Launch() {
        StartAt(Veteran);
        // A second launch replaces the earlier capture, so each check sees the calls of its own
        // run only.
        journal.emplace();
    }

    /// Long enough for the mediation, the banner's first impression and the first poll of the platform.
    void Settle() { RunFor(4); }

    std::vector<std::string> SocialEvents() const { return journal->Values("social", "LogAppEvent"); }
};

TEST_F(FBRoasTest, APaidImpressionReachesThePostedSessionTheAnalyticsAndTheSocialPlatform) {
    Testing::LoopbackServer server;
    // The server comes first because its address is part of the configuration that the app starts
    // with.
    Configure(R"({"URL_PROD": ")" + server.Url("/v") + R"(", "services": {"revenuePerImpression": 0.01}})");
    Launch();
    Settle();
    EXPECT_THAT(journal->Values("analytics", "LogEvent"), ElementsAre("ad_impression"));
    EXPECT_THAT(journal->Values("social", "LogPurchase", "amount"), ElementsAre("0.01"));
    EXPECT_EQ(journal->Values("social", "LogPurchase", "parameters").at(0),
              R"({"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"house-banner",)"
              R"("ad_format":"BANNER","mygame_packagename":")" +
                  AppInfo::Current().identifier + R"(","platform":"ANDROID"})");

    // Quitting sends the session, so the request is read only after it.
    Quit();
    const auto session = nlohmann::json::parse(server.Requests(1).at(0).body).at("session");
    EXPECT_EQ(session.at("ads_banner").size(), 1u);
    EXPECT_EQ(session.at("ads_banner")[0].at("country_code"), "FR");
}

TEST_F(FBRoasTest, SmallAmountsPoolAcrossARestart) {
    Configure(R"({"services": {"revenuePerImpression": 0.0006}})");
    Launch();
    Settle();
    EXPECT_THAT(journal->Calls("social"), testing::Not(testing::Contains("LogPurchase")));
    // One impression of 0.0006 is too small to send and is saved under a key joined from format,
    // source and country: BANNER, House, FR.
    EXPECT_EQ(Prefs::GetString("FACEBOOK_REVENUE1"), R"({"BANNERHouseFR":0.0006})");

    Launch();
    Settle();
    // The second run adds its own 0.0006 to the saved amount and sends the sum, 0.0012, as one
    // purchase. The pool is then empty.
    EXPECT_THAT(journal->Values("social", "LogPurchase", "amount"), ElementsAre("0.0012"));
    EXPECT_EQ(Prefs::GetString("FACEBOOK_REVENUE1"), "{}");
}

TEST_F(FBRoasTest, UnreadableSavedValuesCountAsAbsentWithAWarning) {
    // The hook plants the broken values before the app reads its preferences.
    options.beforeStart = [] {
        Prefs::SetString("FACEBOOK_REVENUE1", "{0.0006");
        Prefs::SetString("OV_PLAYER_FIRST_DAY", "the first of May");
    };
    Configure(R"({"services": {"revenuePerImpression": 0.0006}})");
    Launch();
    Settle();
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("FACEBOOK_REVENUE1 cannot be read")));
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("OV_PLAYER_FIRST_DAY cannot be read")));
    // The pool starts again from nothing, so it holds this run's 0.0006 alone, and the first day
    // becomes today.
    EXPECT_EQ(Prefs::GetString("FACEBOOK_REVENUE1"), R"({"BANNERHouseFR":0.0006})");
    EXPECT_EQ(ParseShortDate(Prefs::GetString("OV_PLAYER_FIRST_DAY")), TodayUtc());
    log.warnings.clear();
}

TEST_F(FBRoasTest, TheRetentionEventIsSentOnceOnTheDayAfterTheFirst) {
    using std::chrono::days;
    // The last day of a month makes the next day cross into April, so a comparison of day numbers
    // alone would fail.
    const WallClock::Instant firstDay = std::chrono::sys_days(std::chrono::year(2025) / 3 / 31);
    const std::vector<std::pair<WallClock::Instant, std::vector<std::string>>> launches{
        {firstDay, {}},
        {firstDay + days(1) + std::chrono::hours(23), {"retention_d1"}},
        {firstDay + days(1), {}},
        {firstDay + days(2), {}},
    };
    for (const auto& [now, expected] : launches) {
        options.beforeStart = [now] { WallClock::Set(now); };
        Launch();
        Settle();
        EXPECT_EQ(SocialEvents(), expected);
    }
    EXPECT_EQ(Prefs::GetString("OV_PLAYER_FIRST_DAY"), "03/31/2025");
}

TEST_F(FBRoasTest, TheTwentyFirstLaunchAndTheDisplayedAdMilestonesAreSent) {
    options.beforeStart = [] {
        // Each count is saved just short of its milestone. This is launch 21, which sends the
        // event for 20; the two interstitials make 10 and 11, of which only 10 counts; the
        // rewarded one makes 2.
        Prefs::SetInt("OV_PLAYER_LAUNCH_COUNT1", 20);
        Prefs::SetInt("INTERSTITIALS_NB1", 9);
        Prefs::SetInt("REWARDEDS_NB1", 1);
    };
    Launch();
    Settle();
    Services::LocalMediation& mediation = app->Backends().mediation;
    for (Services::AdEvents* format :
         {&mediation.interstitial, &mediation.interstitial, &mediation.rewarded}) {
        format->onDisplayed.Raise();
    }
    EXPECT_THAT(SocialEvents(),
                ElementsAre("20_game_launch", "10_interstitials_watched", "2_rewardeds_watched"));

    // Without the hook the counts stay as the first run left them, now past their milestones, so
    // nothing is sent twice.
    options.beforeStart = nullptr;
    Launch();
    Settle();
    EXPECT_THAT(SocialEvents(), IsEmpty());
}

}  // namespace
}  // namespace Orvane
