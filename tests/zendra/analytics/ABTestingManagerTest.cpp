/*
 * Checks how a player gets an A/B sample and how it is read back. At the start a sample is drawn
 * and stored with the version in front, as in "2-red". The queries take the bare name, and a test
 * build answers with the forced sample instead.
 */
#include "engine/platform/AppInfo.h"
#include "engine/platform/Prefs.h"
#include "support/SdkTest.h"
#include "zendra/analytics/ABTestingManager.h"

namespace Orvane::Zendra {
namespace {

class ABTestingManagerTest : public Testing::SdkTest {
protected:
    ABTestingManagerTest() {
        config.ABVersion = 2;
        config.ABSamples = {" red "};
        config.ABForcedSample = "forced";
    }

    static ABTestingManager& Tests() { return *Hub().abTestingManager; }
};

TEST(ABSamples, ShareTheDrawsEquallyUpToExactlyOne) {
    // Three samples split the range at 1/3 and 2/3. A draw of exactly 1 belongs to the last sample
    // and must not index past it.
    const std::pair<float, const char*> cases[]{{0, "a"}, {0.33f, "a"}, {0.34f, "b"}, {0.67f, "c"}, {1, "c"}};
    for (const auto& [draw, sample] : cases)
        EXPECT_EQ(ABTestingManager::SampleAt({"a", "b", "c"}, draw), sample);
    EXPECT_EQ(ABTestingManager::SampleAt({}, 0.5f), "");
}

TEST_F(ABTestingManagerTest, AStoreBuildDrawsAndStoresItsSample) {
    Start();
    EXPECT_THAT(Tests().GetPlayerSample(), testing::AnyOf("2-control", "2-red"));
    EXPECT_EQ(Prefs::GetString("OV_PLAYER_SAMPLE1"), Tests().GetPlayerSample());
    EXPECT_NE(Tests().IsPlayerSample("control"), Tests().IsPlayerSample("red"));
}

TEST_F(ABTestingManagerTest, ATestBuildReportsTheForcedSampleWithoutStoringIt) {
    AppInfo::Current().isTestBuild = true;
    Start();
    EXPECT_EQ(Tests().GetPlayerSample(), "2-forced");
    EXPECT_TRUE(Tests().IsPlayerSampleContains("orc"));
    EXPECT_THAT(Prefs::GetString("OV_PLAYER_SAMPLE1"), testing::AnyOf("2-control", "2-red"));
}

TEST_F(ABTestingManagerTest, ASampleOfAnotherVersionIsKept) {
    // The stored 21 begins with the configured 2, so the version has to be compared as a whole.
    Prefs::SetString("OV_PLAYER_SAMPLE1", "21-red");
    Start();
    EXPECT_EQ(Tests().GetPlayerSample(), "21-red");
    EXPECT_FALSE(Tests().IsPlayerSampleContains("red"));
}

}  // namespace
}  // namespace Orvane::Zendra
