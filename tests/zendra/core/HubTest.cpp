/*
 * Follows the hub from waking to its first frame and through launches, games and milestones,
 * together with the saved values behind them. Creating the world wakes the hub, and the first step
 * starts it and counts the launch. Counters are kept in Prefs, where each key carries a trailing
 * 1. Tests therefore write a stored value before the start to play the part of an earlier run.
 */
#include "engine/platform/AppInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WallClock.h"
#include "support/SdkTest.h"
#include "zendra/ads/AdsManager.h"
#include "zendra/core/JsonObjects.h"
#include "zendra/core/OVBootstrapper.h"
#include "zendra/core/OVDataManager.h"

namespace Orvane::Zendra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using HubTest = Testing::SdkTest;

TEST_F(HubTest, WakesBeforeTheSceneAndCountsTheLaunchAtItsStart) {
    Create();
    EXPECT_THAT(log.infos, ElementsAre("[Zendra] OVManager : Initialize !"));
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_EQ(Hub().GetPlayerLaunchCount(), 0);

    Step();
    // The hub must outlive the change of scene, since the checks below still reach it.
    world.LoadScene([](SceneObject&) {});
    EXPECT_TRUE(Hub().IsFirstTimeAppLaunched());
    EXPECT_EQ(Prefs::GetInt("OV_PLAYER_LAUNCH_COUNT1"), 1);
    EXPECT_THAT(journal->Values("analytics", "SetCollectionEnabled", "enabled"), ElementsAre("true"));
}

TEST_F(HubTest, ASecondHubTakesNothingFromTheFirst) {
    Start();
    const Ref<AdsManager> ads = Hub().adsManager;
    // Cleared so that the journal shows just what the second hub does.
    journal->Clear();
    OVBootstrapper::ExecuteOVManager();
    EXPECT_THAT(journal->Calls("mediation"), IsEmpty());
    Step();
    // Inactive objects are included, so a second hub that was merely switched off would be found
    // too.
    EXPECT_EQ(world.FindAll<OVManager>(Inactive::Include).size(), 1u);
    EXPECT_TRUE(ads && Hub().adsManager == ads);
    EXPECT_EQ(Hub().GetPlayerLaunchCount(), 1);
}

class LaunchTest : public HubTest, public testing::WithParamInterface<int> {};

TEST_P(LaunchTest, OnlyTheTwentiethIsReported) {
    // One less than the parameter, because the start adds the launch itself.
    Prefs::SetInt("OV_PLAYER_LAUNCH_COUNT1", GetParam() - 1);
    StartAndLoadAds();
    // The comparison serves as the length: one entry for 20, none for 19 and 21.
    const auto expected = std::vector<std::string>(GetParam() == 20, "20_game_launch");
    EXPECT_EQ(journal->Values("attribution", "SendEvent"), expected);
}

INSTANTIATE_TEST_SUITE_P(, LaunchTest, testing::Values(19, 20, 21));

TEST_F(HubTest, AStoreBuildKeepsNoDebugLogs) {
    config.activeLogs = ZDResourceLoad | ZDRequests | ApplovinMax;
    Start();
    // The one line left is the hub's own greeting. The active logs set above have no effect in a
    // store build.
    EXPECT_EQ(log.infos.size(), 1u);
    EXPECT_THAT(journal->Values("mediation", "SetVerboseLogging", "verbose"), ElementsAre("false"));
}

TEST_F(HubTest, ATestBuildLogsWhatItLoads) {
    AppInfo::Current().isTestBuild = true;
    config.activeLogs = ZDResourceLoad;
    Resources::Add<TextAsset>("Lists/List2", TextAsset{"List2", "[4, 5]"});
    Resources::Add<TextAsset>("Lists/List3", TextAsset{"List3", "[]"});
    // The gap at List4 is deliberate: loading from 2 on takes List2 and List3 and stops there, so
    // List5 is not counted.
    Resources::Add<TextAsset>("Lists/List5", TextAsset{"List5", "[]"});
    Start();
    EXPECT_THAT(log.infos, Contains("[Zendra - Ressource Loader] [I18n] : 5 TextAsset load !"));
    EXPECT_THAT(log.infos, Contains("[AB Testing] : "));

    EXPECT_EQ(AResourcesManager::LoadIterator<TextAsset>("Lists/List", 2).size(), 2u);
    EXPECT_THAT(AResourcesManager::LoadJson<std::vector<int>>("Lists/List2"), ElementsAre(4, 5));
    EXPECT_THAT(AResourcesManager::LoadJson<std::vector<int>>("Lists/List4"), IsEmpty());
    EXPECT_EQ(log.infos.back(), "[Zendra - Ressource Loader] [JSON]: Lists/List4 not found !");
}

TEST_F(HubTest, AGameIsCountedOnceAndFinishesWithItsFirstLevel) {
    StartAndLoadAds();
    // No game has started yet, so this adds no finish to the events below.
    Hub().OnGameFinished(true);
    Hub().OnGameStarted(5);
    // A start during a running game is ignored: the count stays at 1 and the win goes to level 5.
    Hub().OnGameStarted(6);
    Hub().OnGameFinished(true);
    EXPECT_FALSE(Hub().HasGameStarted());
    EXPECT_EQ(Prefs::GetInt("OV_PLAYER_GAME_COUNT1"), 1);
    EXPECT_THAT(journal->Values("analytics", "LogEvent"),
                ElementsAre("ov_5_level_reached", "ov_level_finished"));
    EXPECT_THAT(journal->Values("attribution", "SendEvent"), ElementsAre("5_level_reached"));
    EXPECT_EQ(Prefs::GetInt("MMP_EVENT_5_level_reached1"), 1);
}

TEST_F(HubTest, AMilestoneNeedsItsExactValueAndIsSentOnce) {
    StartAndLoadAds();
    OVDataManager& saved = *Hub().dataManager;
    // Neither call sends anything: level 5 comes with false, and 6 is no milestone.
    saved.IncrementLevelPlayed(5, false);
    saved.IncrementLevelPlayed(6, true);
    for (int round = 0; round < 2; ++round) {
        // Set back to 8, the counter runs through 9, 10 and 11 in both rounds. It passes 10 twice,
        // but the event goes out once.
        Prefs::SetInt("INTERSTITIALS_NB1", 8);
        for (int i = 0; i < 3; ++i) saved.IncrementInterstitialsNb();
    }
    for (int i = 0; i < 5; ++i) saved.IncrementRewardedsNb();
    EXPECT_THAT(journal->Values("attribution", "SendEvent"),
                ElementsAre("10_interstitials_watched", "2_rewardeds_watched", "5_rewardeds_watched"));
}

TEST_F(HubTest, TheFirstRunsTimeIsKept) {
    Prefs::SetInt("TIMESTAMP1", 1000);
    // The stored time is in seconds and the clock here in milliseconds: 1060.9 s loses its
    // fraction, and 1060 - 1000 leaves 60.
    WallClock::Set(WallClock::Instant(std::chrono::milliseconds(1'060'900)));
    Start();
    EXPECT_EQ(Hub().dataManager->GetDiffTimestamp(), 60);
}

TEST_F(HubTest, OnlyAStoredOneIsTrueAndOnlyAForcedDeletionDeletes) {
    Prefs::SetInt("FLAG1", 2);
    // The default applies to a missing key alone. A stored 2 is present but is not 1, so it reads
    // as false.
    EXPECT_FALSE(ADataManager::GetBool("FLAG", true));
    ADataManager::DeleteAll();
    EXPECT_TRUE(ADataManager::HasKey("FLAG"));
    ADataManager::DeleteAll(true);
    EXPECT_TRUE(ADataManager::GetBool("FLAG", true));
}

TEST_F(HubTest, UnreadableSavedJsonCostsAWarningAndNotTheAds) {
    Prefs::SetString("TOVRIN_REVENUE1", "{\"cut");
    StartAndLoadAds();
    EXPECT_THAT(log.warnings, ElementsAre(StartsWith("[Zendra] The saved value TOVRIN_REVENUE1")));
    EXPECT_TRUE(Hub().adsManager->IsRewardedAdReady());

    // Whatever does not read as an object of numbers gives way to the default as a whole, even
    // where the JSON itself is valid.
    for (const char* stored : {"", "null", "[1]", R"({"a": "text"})"}) {
        Prefs::SetString("POOL1", stored);
        EXPECT_EQ(ADataManager::GetObject<PooledRevenues>("POOL", R"({"b": 2})"), (PooledRevenues{{"b", 2}}));
    }
}

}  // namespace
}  // namespace Orvane::Zendra
