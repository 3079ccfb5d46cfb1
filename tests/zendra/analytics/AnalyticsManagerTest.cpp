/*
 * Drives the session record through frames, games, pauses and quitting, and reads it back as JSON
 * from a loopback server. Pausing or quitting a started world posts the session, and the next one
 * gets a new key. Frame times are split into loading, play without ads and play under an ad, with
 * time spent paused taken out. The tests set the wall clock and step the frames by hand, so the
 * expected figures are exact.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/WallClock.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/analytics/AnalyticsManager.h"

namespace Orvane::Zendra {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::Pair;

// Joins the keys in document order. This works because ordered_json keeps the order of the text,
// where the default nlohmann type would sort the keys.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.items()) keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

class AnalyticsManagerTest : public Testing::SdkTest {
protected:
    Testing::LoopbackServer server;

    // The address has to be in the configuration before a test creates the hub.
    AnalyticsManagerTest() { configuration.URL_PROD = server.Url("/v"); }

    // While the server still holds its port.
    ~AnalyticsManagerTest() override { world.Quit(); }

    static AnalyticsManager& Analytics() { return *Hub().analyticsManager; }

    /// Pauses, and returns the session that this posts.
    Json PauseForSession() {
        // Call this at most once per pause, since it waits on a post of its own.
        world.SetPaused(true);
        return NextPost().at("session");
    }

    /// What a session measured of the frames, in the order posted.
    static Json Timing(const Json& session) {
        return Json({session["time_load"], session["time_no_ads"], session["time_ads"], session["fps"],
                     session["fps_no_ads"], session["fps_ads"]});
    }

    Json NextPost() {
        // Counts the posts already read, so each call returns the one after the last. A post that
        // a test leaves unread would be returned by the next call in place of the newer one.
        ++_posts;
        return Json::parse(server.Requests(_posts).at(_posts - 1).body);
    }

private:
    std::size_t _posts = 0;
};

TEST_F(AnalyticsManagerTest, QuittingPostsTheRecordWithItsKeysInOrder) {
    configuration.services.revenuePerImpression = 0.01;
    configuration.services.deeplink = {{"campaign_id", "spring"}};
    StartAndLoadAds();
    Hub().OnGameStarted(4);
    world.Quit();

    const Json app = NextPost();
    const Json& session = app["session"];
    EXPECT_EQ(server.Requests()[0].target, "/v6/analytics/session");
    EXPECT_EQ(server.Requests()[0].contentType, "application/json");
    EXPECT_EQ(KeysOf(app),
              "device_key device_platform device_advertising_id device_model device_os_version "
              "device_memory_size device_processor_count device_processor_frequency device_processor_type "
              "game_key game_version game_ab_testing sdk_version session");
    EXPECT_EQ(
        KeysOf(session),
        "key is_first is_consent_flow_shown consent_flow_status nb_start nb_win nb_lose playtime time_load "
        "time_no_ads time_ads fps fps_no_ads fps_ads app_tracking_status push_notif_status tenjin bundleID "
        "mmp mediation installerName subplatform events games ads_interstitial ads_rewarded ads_banner "
        "ads_inapp");
    // The pattern admits version 4 UUIDs alone: a 4 leads the third group, and 8, 9, a or b the
    // fourth.
    EXPECT_THAT(session["key"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(session["is_first"], true);
    EXPECT_EQ(session["fps"], 0);
    EXPECT_EQ(session["tenjin"].dump(),
              R"({"is_init":true,"advertising_id":null,"ad_network":null,"campaign_id":"spring",)"
              R"("campaign_name":null,"site_id":null,"referrer":null,"deferred_deeplink_url":null,)"
              R"("clicked_tenjin_link":false,"is_first_session":false})");
    EXPECT_EQ(session["games"].dump(), R"([{"level":4,"score":0.0,"status":"START","playtime":0}])");
    EXPECT_EQ(session["ads_banner"].dump(),
              R"([{"revenue":0.01,"country_code":"FR","currency":null,"network_name":"House",)"
              R"("ad_unit_id":"house-banner","network_placement":"house","placement":"MY_BANNER_PLACEMENT",)"
              R"("creative_id":"love"}])");
}

TEST_F(AnalyticsManagerTest, GamesAreTimedAndOneCutByAPauseIsNeverFinished) {
    Start();
    const auto play = [this](int level) {
        Analytics().OnGameStarted(level);
        // 62.5 ms is exact in binary. Each game reports it cut to 62, while the session's playtime
        // adds up the uncut values: four games make 250, not 248.
        world.Step(0.0625f);
    };
    play(1);
    Analytics().OnGameFinished(true, 3);
    play(2);
    Analytics().OnGameFinished(false, 0);
    // Level 3 is still open when level 4 starts, so both stay at START. They are the two games
    // that nb_start counts, next to one win and one loss.
    play(3);
    play(4);

    const Json first = PauseForSession();
    EXPECT_EQ(first["games"].dump(), R"([{"level":1,"score":3.0,"status":"WIN","playtime":62},)"
                                     R"({"level":2,"score":0.0,"status":"LOSE","playtime":62},)"
                                     R"({"level":3,"score":0.0,"status":"START","playtime":62},)"
                                     R"({"level":4,"score":0.0,"status":"START","playtime":62}])");
    EXPECT_EQ(Json({first["nb_start"], first["nb_win"], first["nb_lose"], first["playtime"]}).dump(),
              "[2,1,1,250]");

    world.SetPaused(false);
    // The game was open when the pause posted its session, so finishing it now must not add a win
    // to the new one.
    Analytics().OnGameFinished(true, 0);
    const Json second = PauseForSession();
    EXPECT_EQ(second["nb_win"], 0);
    EXPECT_NE(second["key"], first["key"]);
}

TEST_F(AnalyticsManagerTest, FramesAreMeasuredApartUnderAnAdAndWithoutThePause) {
    const WallClock::Instant noon(std::chrono::hours(12));
    WallClock::Set(noon);
    Create();
    for (int i = 0; i < AnalyticsManager::TIME_LOAD_NB; ++i) world.Step(0.25f);
    RunFor(4);
    Hub().adsManager->ShowRewarded([](bool) {});
    for (int i = 0; i < 40; ++i) world.Step(0.05f);
    Hub().adsManager->rewardedVisible = false;  // Closing the ad would add frames of its own.

    const Json first = PauseForSession();
    // The overall rate leaves loading out: 4 s at 60 and 2 s at 20 make 280 frames in 6 s, or
    // 46.7, posted as 47.
    EXPECT_EQ(Timing(first).dump(), "[2,4,2,47,60,20]");

    WallClock::Set(noon + std::chrono::seconds(60));
    world.SetPaused(false);
    // This one frame lasts as long as the wall clock moved during the pause, so nothing of it is
    // left to measure and the figures stay as they were.
    world.Step(60);
    EXPECT_EQ(Timing(PauseForSession()), Timing(first));
}

TEST_F(AnalyticsManagerTest, APauseIsTakenOutOfWhatItsFrameMeasures) {
    WallClock::Instant now(std::chrono::hours(12));
    WallClock::Set(now);
    Create();
    const auto pauseAMinute = [&] {
        PauseForSession();
        // The clock moves between pausing and resuming, and the long frame follows the resume.
        // Moved at any other point, the minute would not count as paused.
        WallClock::Set(now += std::chrono::seconds(60));
        world.SetPaused(false);
        world.Step(60);
    };
    world.Step(0.25f);
    pauseAMinute();  // While loading.
    // Starts at 1 because one loading frame was stepped before the pause.
    for (int i = 1; i < AnalyticsManager::TIME_LOAD_NB; ++i) world.Step(0.25f);
    RunFor(4);
    Hub().adsManager->rewardedVisible = true;
    for (int i = 0; i < 40; ++i) world.Step(0.05f);
    pauseAMinute();  // The player tapped the ad and left for its page.
    Hub().adsManager->rewardedVisible = false;

    EXPECT_EQ(Timing(PauseForSession()).dump(), "[2,4,2,47,60,20]");
}

TEST_F(AnalyticsManagerTest, AResumeWithoutAPauseSubtractsNothing) {
    Create();
    // The world has been created but has not run a frame, so this pause posts no session. The
    // resume below then has no start of a pause to subtract from.
    world.SetPaused(true);
    // The six frames beyond loading give the rate without ads something to measure.
    Step(AnalyticsManager::TIME_LOAD_NB + 6);
    world.SetPaused(false);
    EXPECT_EQ(Analytics().GetFpsNoAds(), 60);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AnalyticsManagerTest, EventsCountFromBeforeTheStartAndOnlyWithinRange) {
    Create();
    Analytics().AddCustomEvent(63, 1);
    Step();
    // Keys run from 0 to 63. Key 63 adds 2 to the 1 counted before the first frame, while 64 and
    // -1 are refused with an error each.
    for (const int key : {0, 63, 64, -1}) Analytics().AddCustomEvent(key, 2);
    EXPECT_THAT(Analytics().GetSession().events,
                ElementsAre(Pair("custom_event_63", 3), Pair("custom_event_0", 2)));
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 2u);
    EXPECT_EQ(Json::parse(Analytics().GetAppJson())["sdk_version"], "2.3.0");
}

}  // namespace
}  // namespace Orvane::Zendra
