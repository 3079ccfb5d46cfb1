/*
 * Exercises the ads manager on the local back-ends, from loading and bidding to showing, closing
 * and failing. The tests set the configuration or saved values before they start the SDK, then
 * request ads and tap the buttons on them. They judge the outcome by the journal of service calls,
 * by the callbacks collected in `continued` and `rewards`, and by whether time and touches are
 * given back to the game.
 */
#include "zendra/ads/AdsManagerTest.h"

#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"

namespace Orvane::Zendra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST_F(AdsManagerTest, StartsItsServicesInOrderAndBidsForFirstLoadsOnly) {
    // Without this slot there are just two bids, for the banner and the video. The first mediation
    // `Load` therefore has no extra parameter before it, while the banner and the second `Load`
    // each follow one.
    config.AmazonAndroidInterstitial.clear();
    StartAndLoadAds();
    EXPECT_THAT(journal->Calls("headerBidding"),
                ElementsAre("Initialize", "DeclareMediationNetwork", "UseGeolocation", "CreateBannerRequest",
                            "Load", "CreateVideoRequest", "Load"));
    EXPECT_THAT(journal->Calls("mediation"),
                ElementsAre("SetUserId", "SetVerboseLogging", "Initialize", "ShowBanner", "Load",
                            "SetLocalExtraParameter", "CreateBanner", "SetBannerPlacement",
                            "SetLocalExtraParameter", "Load"));
    // Drops the calls of the start, so that the lists below show the second load alone, which asks
    // for no bid.
    journal->Clear();
    Rewarded();
    WatchAd();
    EXPECT_THAT(journal->Calls("mediation"), ElementsAre("Show", "Load"));
    EXPECT_THAT(journal->Calls("headerBidding"), IsEmpty());
}

TEST_F(AdsManagerTest, AFailedBidDoesNotStopTheLoad) {
    configuration.services.failBids = true;
    StartAndLoadAds();
    // One error is passed on for each of the three formats, and the ads load all the same.
    EXPECT_THAT(journal->Values("mediation", "SetLocalExtraParameter"),
                ElementsAre("amazon_ad_error", "amazon_ad_error", "amazon_ad_error"));
    EXPECT_TRUE(Ads().IsRewardedAdReady());
    EXPECT_NE(FindButton(ButtonName::Banner), nullptr);
}

TEST_F(AdsManagerTest, WithoutAdUnitsItWarnsAndTheMenusGoOn) {
    config.AndroidInterstitial = config.AndroidRewarded = config.AndroidBanner = "";
    StartArmed();
    EXPECT_FALSE(Interstitial(true));
    EXPECT_FALSE(Rewarded());
    Ads().HideBanner(false);
    // A refused request still calls back, so a menu that waits for the ad can go on.
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_THAT(log.warnings,
                ElementsAre("[Zendra][CONFIG][Ads] not init", "[Zendra][CONFIG][Ads] not init"));
    EXPECT_THAT(journal->Calls("mediation"), IsEmpty());
}

TEST_F(AdsManagerTest, AMediationThatNeverGetsReadyShowsNothing) {
    configuration.services.neverReady = true;
    StartArmed();
    // Half a minute is 1800 frames, in which the mediation stays unready.
    RunFor(30);
    EXPECT_FALSE(Interstitial(true));
    EXPECT_FALSE(Rewarded());
    EXPECT_THAT(journal->Calls("attribution"), IsEmpty());
}

TEST_F(AdsManagerTest, AnInterstitialWaitsForARealTimeCountdownAndFreezesTheGame) {
    config.InterstitialInterval = 5;
    StartArmed();
    Time::SetScale(0.2f);
    // At a scale of 0.2 these 4.5 seconds are 0.9 of game time. The request is refused now and
    // accepted at 5 real seconds, when game time has reached just 1, so the countdown must run in
    // real time.
    RunFor(4.5f);
    EXPECT_FALSE(Interstitial(false));
    RunFor(0.5f);
    EXPECT_TRUE(Interstitial(false));
    EXPECT_TRUE(HitTest(world.screenSize / 2.0f)) << "touches are taken from the call on";

    RunFor(0.9f);
    EXPECT_TRUE(Ads().interstitialVisible);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(FindButton(ButtonName::Close), nullptr);
    Tap(ButtonName::Like);
    // This one comes from the request refused earlier. The visible ad adds the second when it
    // closes.
    EXPECT_EQ(continued, 1);

    WatchAd();
    EXPECT_EQ(continued, 2);
    // The scale returns to what it was before the ad, not to 1.
    EXPECT_EQ(Time::Scale(), 0.2f);
    EXPECT_FALSE(Ads().IsInterstitialOrRewardedVisible() || HitTest(world.screenSize / 2.0f));
    EXPECT_NEAR(Ads().delayInterstitial(), 5, 0.1f);
    EXPECT_EQ(Prefs::GetInt("INTERSTITIALS_NB1"), 1);
    EXPECT_THAT(Session().events, ElementsAre(Pair("banner_show", 1), Pair("interstitial_show", 1),
                                              Pair("interstitial_click", 1)));
}

TEST_F(AdsManagerTest, ADelayedInterstitialCoversTheScreenFirst) {
    StartArmed();
    EXPECT_TRUE(Interstitial(true, 0.5f));
    // At 0.4 of the 0.5 seconds the cover is up but the ad is not. The last 0.1 passes within the
    // wait of `WatchAd`.
    RunFor(0.4f);
    EXPECT_TRUE(Ads().iInterstitial->Object().IsActive());
    EXPECT_FALSE(Ads().interstitialVisible);
    WatchAd();
    EXPECT_FALSE(Ads().iInterstitial->Object().IsActive());
    EXPECT_EQ(continued, 1);
}

TEST_F(AdsManagerTest, TheAdsSwitchLeavesOnlyRewardedAds) {
    // Has to be stored before the start, like the other saved values.
    Prefs::SetInt("ADSSHOW1", 0);
    StartArmed();
    Ads().HideBanner(false);
    EXPECT_EQ(FindButton(ButtonName::Banner), nullptr);
    EXPECT_FALSE(Ads().iBanner->Object().IsActive());
    EXPECT_FALSE(Interstitial(true));
    EXPECT_TRUE(Rewarded());
}

TEST_F(AdsManagerTest, OnlyARewardedAdWatchedToItsEndRewards) {
    StartAndLoadAds();
    Rewarded();
    WatchAd();
    // Gives the next ad 12 frames to load.
    RunFor(0.2f);
    Rewarded();
    // Stops short of the ad's end, so `Skip` is still there and the second callback gets false.
    RunFor(2.8f);
    Tap(ButtonName::Skip);
    EXPECT_THAT(rewards, ElementsAre(true, false));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsManagerTest, ARefusedRequestDoesNotTakeTheRewardOfTheAdThatShows) {
    StartAndLoadAds();
    Rewarded();
    std::vector<bool> refused;
    // The first ad is still showing. The refusal must answer its own callback and leave the first
    // one in place for the reward.
    EXPECT_FALSE(Ads().ShowRewarded([&refused](bool earned) { refused.push_back(earned); }));
    WatchAd();
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_THAT(refused, ElementsAre(false));
}

TEST_F(AdsManagerTest, ARewardedAdRestartsTheCountdownAsConfiguredOrOverridden) {
    StartAndLoadAds();
    Ads().delayInterstitialOverride = 7.5f;
    // Each row holds the configured value, the override and whether the countdown restarts. An
    // override of `True` or `False` wins, and `NoOverride` leaves the choice to the configuration.
    const std::tuple<bool, Override, bool> cases[]{{false, Override::NoOverride, false},
                                                   {false, Override::True, true},
                                                   {true, Override::False, false},
                                                   {true, Override::NoOverride, true}};
    for (const auto& [configured, forced, restarts] : cases) {
        Hub().ovConfig->rewardedResetDelay = configured;
        Ads().rewardedResetDelayOverride = forced;
        // Besides letting an ad load, this moves a countdown left at 7.5 by the row before more
        // than the tolerance of 0.1 away, so a missing restart can be told from a fresh one.
        RunFor(0.2f);
        Rewarded();
        WatchAd();
        EXPECT_EQ(std::abs(Ads().delayInterstitial() - 7.5f) < 0.1f, restarts);
    }
}

TEST_F(AdsManagerTest, AFailedDisplayContinuesAndLoadsAgain) {
    configuration.services.failToDisplay = true;
    StartArmed();
    // The request is accepted because an ad is loaded. The failure comes later, and still has to
    // call back, restore the time scale, remove the cover and load again.
    EXPECT_TRUE(Interstitial(true));
    Step();
    EXPECT_TRUE(Rewarded());
    RunFor(0.2f);
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(HitTest(world.screenSize / 2.0f));
    EXPECT_TRUE(Ads().IsInterstitial(true) && Ads().IsRewardedAdReady());
}

TEST_F(AdsManagerTest, AFailedLoadIsRetriedEveryTwoSeconds) {
    configuration.services.failToLoad = true;
    StartAndLoadAds();
    RunFor(5);
    // Two formats go through `Load`, the interstitial and the rewarded ad. Each is tried at the
    // start and after about 2 and 4 seconds, which makes 2 * 3 = 6.
    EXPECT_EQ(journal->Values("mediation", "Load", "format").size(), 6u);
    EXPECT_FALSE(Ads().IsRewardedAdReady());
    // Changes the setting of the running services. The next try is due about 6 seconds after the
    // first, within the 2 seconds that follow.
    Local().context.settings.failToLoad = false;
    RunFor(2);
    EXPECT_TRUE(Ads().IsRewardedAdReady());
}

}  // namespace
}  // namespace Orvane::Zendra
