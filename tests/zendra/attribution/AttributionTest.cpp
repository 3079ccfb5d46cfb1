/*
 * Checks when the attribution back-end is connected and what reaches it. Events, consent and
 * impressions go through MmpManager to TenjinManager, and the journal lists the resulting calls in
 * order.
 */
#include "engine/platform/Prefs.h"
#include "support/SdkTest.h"
#include "zendra/attribution/MmpManager.h"
#include "zendra/attribution/TenjinManager.h"
#include "zendra/core/OVDataManager.h"

namespace Orvane::Zendra {
namespace {

using testing::ElementsAre;
using AttributionTest = Testing::SdkTest;

TEST_F(AttributionTest, ConnectsOnceWhenTheMediationIsReadyAndDropsEarlierEvents) {
    Start();
    MmpManager& mmp = *Hub().mmpManager;
    int raised = 0;
    mmp.OnMmpsInit.Add([&raised] { ++raised; });
    const auto pauseAndResume = [this] {
        world.SetPaused(true);
        world.SetPaused(false);
    };
    Hub().dataManager->IncrementLevelPlayed(3, true);
    pauseAndResume();
    EXPECT_THAT(journal->Calls("attribution"), testing::IsEmpty());
    // The level event is marked as sent although nothing went out, so it is lost and not held back
    // for the connection.
    EXPECT_EQ(Prefs::GetInt("MMP_EVENT_3_level_reached1"), 1);

    Step(10);
    mmp.Init();
    pauseAndResume();
    mmp.SetConsent(false);
    // The event was raised twice, yet the list below holds a single Connect.
    EXPECT_EQ(raised, 2);
    EXPECT_THAT(journal->Calls("attribution"),
                ElementsAre("GetInstance", "SetCustomerUserId", "Connect", "GetDeeplink",
                            "SubscribeMediationImpressions", "Impression", "OptOut"));
}

TEST_F(AttributionTest, SwitchedOffItStillCountsAsStarted) {
    config.MmpTenjin = false;
    StartAndLoadAds();
    Hub().mmpManager->SendEvent("lost");
    EXPECT_TRUE(Hub().mmpManager->IsInit());
    EXPECT_THAT(journal->Calls("attribution"), testing::IsEmpty());
}

TEST_F(AttributionTest, ADeepLinkChangesOnlyTheFieldsItNames) {
    configuration.services.deeplink = {
        {"referrer", "friend"}, {"clicked_tenjin_link", "TRUE"}, {"is_first_session", "true"}};
    StartAndLoadAds();
    TenjinManager& backEnd = *Hub().mmpManager->tenjinManager;
    // Carries one field, so the referrer and the clicked flag stay. "TRUE" counted as true above,
    // but "yes" does not and turns the flag off.
    backEnd.DeferredDeeplinkCallback({{"is_first_session", "yes"}});
    EXPECT_EQ(backEnd.tenjinData->referrer, "friend");
    EXPECT_TRUE(backEnd.tenjinData->clicked_tenjin_link);
    EXPECT_FALSE(backEnd.tenjinData->is_first_session);
}

TEST(AttributionBuckets, ChangeAtTheirFirstCounts) {
    // Each row holds a count, its interstitial bucket and its rewarded bucket. The first runs from
    // 0 to 7 and the second in eights up to 56, so their bits never overlap: 2 + 32 = 34 splits
    // back in one way.
    const std::array<int, 3> cases[]{{0, 0, 0},   {1, 1, 8},   {2, 1, 16},  {4, 1, 24},  {5, 2, 32},
                                     {14, 3, 40}, {15, 4, 48}, {24, 5, 56}, {49, 6, 56}, {50, 7, 56}};
    for (const auto& [count, interstitials, rewardeds] : cases) {
        EXPECT_EQ(TenjinManager::InterstitialsBucket(count), interstitials) << count;
        EXPECT_EQ(TenjinManager::RewardedsBucket(count), rewardeds) << count;
    }
}

}  // namespace
}  // namespace Orvane::Zendra
