/*
 * Checks what a shown ad leaves behind in the session, the analytics log, the attribution journal
 * and the saved revenue pools. The local mediation pays a set revenue per impression. Sums under
 * 0.0001 wait in Prefs under a key of format, network and country, and a pool that gets there is
 * logged as one event and emptied.
 */
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "zendra/ads/AdsManagerTest.h"
#include "zendra/core/OVDataManager.h"

namespace Orvane::Zendra {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST_F(AdsManagerTest, TheBannerCountsEveryLoadAndFollowsItsSwitches) {
    config.TransparentBannerBackground = true;
    StartAndLoadAds();
    EXPECT_EQ(Ads().iBanner->color, Transparent);
    Ads().SetBannerTransparencyOverride(Override::False);
    EXPECT_EQ(Ads().iBanner->color, White);

    // The extra second carries the run past one refresh, so the first load and the reload make two
    // shows.
    RunFor(Services::LocalMediation::BannerRefreshSeconds + 1);
    Tap(ButtonName::Banner);
    EXPECT_THAT(Session().events, ElementsAre(Pair("banner_show", 2), Pair("banner_click", 1)));
    EXPECT_EQ(Session().ads_banner.back().placement, "MY_BANNER_PLACEMENT");

    Ads().HideBanner(true);
    EXPECT_EQ(FindButton(ButtonName::Banner), nullptr);
    EXPECT_FALSE(Ads().iBanner->Object().IsActive());
}

TEST_F(AdsManagerTest, SmallRevenuesArePooledAcrossRunsByFormatNetworkAndCountry) {
    config.UseBanners = false;
    configuration.services.revenuePerImpression = 0.00007;
    // The rewarded ad lifts its pool from 0.00004 to 0.00011, over the threshold. The interstitial
    // starts a French pool at 0.00007 and must leave the German one alone.
    Prefs::SetString("TOVRIN_REVENUE1", R"({"REWARDEDHouseFR": 0.00004, "INTERHouseDE": 0.00009})");
    StartArmed();
    EXPECT_EQ(FindButton(ButtonName::Banner), nullptr);
    Interstitial(true);
    WatchAd();
    EXPECT_THAT(journal->Values("analytics", "LogEvent"), IsEmpty());
    Rewarded();
    WatchAd();

    // The sum is a double, so it may print as 0.00011 or as 0.00010999 and more digits.
    EXPECT_THAT(journal->Values("analytics", "LogEvent", "parameters"),
                ElementsAre(testing::MatchesRegex(
                    R"(\{"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"house-rewarded",)"
                    R"("ad_format":"REWARDED","value":0.000(11|10999)[0-9]*,"currency":"USD"\})")));
    EXPECT_THAT(Hub().dataManager->GetTovrinRevenue(), ElementsAre(Pair("INTERHouseDE", DoubleEq(0.00009)),
                                                                   Pair("INTERHouseFR", DoubleEq(0.00007))));
    EXPECT_EQ(Session().ads_interstitial.size() + Session().ads_rewarded.size(), 2u);
    EXPECT_EQ(journal->Values("attribution", "Impression", "adUnit").size(), 2u);
}

TEST_F(AdsManagerTest, ARevenueOfExactlyTheThresholdIsReportedAtOnce) {
    configuration.services.revenuePerImpression = 0.0001;
    StartAndLoadAds();
    EXPECT_THAT(journal->Values("analytics", "LogEvent"), ElementsAre("ad_impression"));
}

}  // namespace
}  // namespace Orvane::Zendra
